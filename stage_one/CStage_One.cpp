/*
 * Draws the stage through the shared CCommonUI: back, frame, left page, then right page.
 */
#include "stage_one/CStage_One.h"

#include "book/CCommonUI.h"

void CStage_One::Init() {}

void CStage_One::Update() {}

void CStage_One::Render() {
    CCommonUI* ui = CCommonUI::GetInstance();
    ui->DrawBack();
    ui->DrawFrame();
    ui->DrawPageLeft();
    ui->DrawPageRight();
}

void CStage_One::Release() {}
