// Stand-in for the book's animations and drawing while they are being
// written: nothing moves and nothing is drawn. The build leaves this file
// out as soon as book/book.cpp exists; delete it then.
#include "book/CCommonUI.h"

void CCommonUI::Update() {}
void CCommonUI::DrawBack() {}
void CCommonUI::DrawFrame() {}
void CCommonUI::DrawPageLeft() {}
void CCommonUI::DrawPageRight() {}
void CCommonUI::DrawPageTurn() {}
void CCommonUI::DrawHelpPanel() {}
void CCommonUI::UpdateHelpTab() {}
void CCommonUI::DrawCursor() {}
