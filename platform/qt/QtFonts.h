#pragma once
// Fonts on screen: a LOGFONT (face, height, weight, italic, underline, strike-out, charset) as a
// Qt font. Windows faces that Linux does not have map to installed families:
//   MS Sans Serif, MS Shell Dlg, Microsoft Sans Serif, Tahoma, Arial, Helvetica, Verdana,
//   Segoe UI, System                                      -> DejaVu Sans
//   Courier New, Courier, Fixedsys, Terminal, Lucida Console -> DejaVu Sans Mono
//   Times New Roman, Times, Georgia                       -> DejaVu Serif
//   宋体/SimSun, 新宋体/NSimSun, 黑体/SimHei, 楷体, 仿宋, 微软雅黑/Microsoft YaHei,
//   and any face with the GB2312 charset                  -> WenQuanYi Micro Hei
//   any other face                                        -> itself when installed, else DejaVu Sans
// Every font falls back to WenQuanYi Micro Hei (then Noto Sans CJK SC) for characters its family
// lacks, so Chinese text never shows as missing-glyph boxes.

#include "platform/gdi/GdiTypes.h"

#include <QFont>

QFont AfxQtFont(const LOGFONT& lf);
// The font a window shows its text in: the one WM_SETFONT gave it, else the dialog font.
QFont AfxQtWindowFont(HWND hWnd);
