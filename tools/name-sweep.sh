#!/usr/bin/env bash
# The whole sweep of the designer's names: every name that a generated program writes for itself
# (and SQLite's keywords and row id names), put in every place a designer names something, is
# refused where it is typed whenever Generate refuses it (test_generator, NameSweepTest, which CI
# runs whole), and every name accepted there builds with warnings as errors and stores its rows
# (test_generated_designer_names_program, AcceptedNamesOfTheSweepBuildAndStore, which in CI
# compiles every accepted field, root, member, process and data assignment for its diagnostics
# alone and builds and stores a sample of each place): here on all of them, as fields, roots, tables, members, workflow-called processes,
# data assignments, forms and dialogs in programs of a few hundred names each, then one program
# for each accepted project name. Every program is built; the run fails when any of them does not
# build or store. The whole run takes hours. The test programs run in a temporary environment of
# their own, as CTest runs them.
#
#     tools/name-sweep.sh [BUILD FOLDER]      (default: build)
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
ninja -C "$build" -j3 test_generator test_generated_designer_names_program
env="$(mktemp -d)"
trap 'rm -rf "$env"' EXIT
mkdir -p "$env/work" "$env/config" "$env/data" "$env/tmp"
cd "$env/work"
export ODBCINI="$env/odbc.ini" XDG_CONFIG_HOME="$env/config" XDG_DATA_HOME="$env/data" TMP="$env/tmp" \
  TMPDIR="$env/tmp" TZ=UTC ORVO_NAME_SWEEP_WHOLE=1
"$build/bin/test_generator" --gtest_filter='NameSweepTest.*'
"$build/bin/test_generated_designer_names_program" \
  --gtest_filter='DesignerNamesProgramTest.AcceptedNamesOfTheSweepBuildAndStore'
