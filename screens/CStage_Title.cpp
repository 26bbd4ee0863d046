#include "screens/CStage_Title.h"

#include "app/display.h"
#include "book/CCommonUI.h"

void CStage_Title::Init() {
    schoolTex = nullptr;
    CDisplay::LoadTexture(schoolTex, "Data\\image\\Title\\School.png");
}

void CStage_Title::Update() { CCommonUI::GetInstance(); }

void CStage_Title::Render() {
    CCommonUI* ui = CCommonUI::GetInstance();
    ui->DrawBack();
    CDisplay::GetInstance()->DrawSprite(schoolTex, nullptr, 227, 100, 1.0f, 1.0f, 0.0f, 255);
    ui->DrawFrame();
    ui->DrawPageLeft();
    ui->DrawPageRight();
}

void CStage_Title::Release() { CDisplay::ReleaseTexture(schoolTex); }
