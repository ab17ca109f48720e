#!/usr/bin/env python3
"""Writes platform/core/NormalizationData.cpp: the tables of Unicode's canonical normalization
(the combining classes, the canonical decompositions and which of them compose again) from the
Unicode character database that Python carries. Run it again, and commit its output, to move the
layer to a newer version of Unicode:

    python3 platform/tools/normalization_data.py > platform/core/NormalizationData.cpp
"""

import sys
import unicodedata


def classes():
    """The code points whose canonical combining class is not 0, as runs of one class."""
    runs = []
    for code in range(0x110000):
        value = unicodedata.combining(chr(code))
        if not value:
            continue
        if runs and runs[-1][1] == code - 1 and runs[-1][2] == value:
            runs[-1][1] = code
        else:
            runs.append([code, code, value])
    return runs


def decompositions():
    """Every canonical decomposition of one level (Hangul syllables are computed, not listed), and
    whether its character is a primary composite: composition gives it back."""
    rows = []
    for code in range(0x110000):
        text = unicodedata.decomposition(chr(code))
        if not text or text.startswith("<"):
            continue
        parts = [int(part, 16) for part in text.split()]
        composes = len(parts) == 2 and unicodedata.normalize("NFC", chr(code)) == chr(code)
        rows.append((code, parts[0], parts[1] if len(parts) == 2 else 0, 1 if composes else 0))
    return rows


def main():
    out = sys.stdout
    out.write("// The tables of Unicode's canonical normalization (Unicode %s), written by\n"
              "// platform/tools/normalization_data.py from the Unicode character database. Do not edit.\n"
              "#include \"platform/core/NormalizationData.h\"\n\n" % unicodedata.unidata_version)
    runs = classes()
    out.write("const AfxCombiningRun kAfxCombiningRuns[] = {\n")
    for index in range(0, len(runs), 4):
        out.write("    " + " ".join("{0x%04X, 0x%04X, %d}," % tuple(run) for run in runs[index:index + 4]) + "\n")
    out.write("};\nconst int kAfxCombiningRunCount = %d;\n\n" % len(runs))
    rows = decompositions()
    out.write("const AfxDecomposition kAfxDecompositions[] = {\n")
    for index in range(0, len(rows), 3):
        out.write("    " + " ".join("{0x%04X, 0x%04X, 0x%04X, %d}," % row for row in rows[index:index + 3]) + "\n")
    out.write("};\nconst int kAfxDecompositionCount = %d;\n" % len(rows))


if __name__ == "__main__":
    main()
