// The stage's picture, drawn in one fixed painter's order.
#include "book/CCommonUI.h"
#include "stage_one/CStage_One.h"

void CStage_One::Render() {
    CCommonUI* ui = CCommonUI::GetInstance();
    ui->DrawBack();
    ui->DrawFrame();
    ui->DrawPageLeft();
    ui->DrawPageRight();
}
