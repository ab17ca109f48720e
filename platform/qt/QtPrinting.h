#pragma once
// The PDF printer's writer: every page's display list painted with QPainter onto a page of a PDF
// file (QPdfWriter, A4, 96 pixels per inch so that the lists' screen pixels land as they are).
// The front end installs it when it attaches; a program without a display installs it the same
// way (it needs no display).

#include "platform/gdi/DisplayList.h"

#include <vector>

BOOL AfxWritePdfPages(LPCTSTR lpszPath, const std::vector<CDisplayList>& pages, int nPageWidth, int nPageHeight);
// Makes AfxWritePdfPages the layer's PDF writer.
void AfxInstallQtPdfWriter();
