// The black backdrop behind the menus: a form without controls or look that covers the screen.
#pragma once

#include "frontend/Form.h"
#include "frontend/FormHost.h"

class frmGUI_BLACK : public Form {
public:
    frmGUI_BLACK() {
        WindowLook = false;
        CaptionHeight = 0;
    }

    void Draw(FormHost& host) override {
        Left = 0;
        Top = 0;
        Width = host.ScreenWidth();
        Height = host.ScreenHeight();
        host.Backend().FillBox({0, 0, Width, Height}, controls::Colour{}, controls::kOpaque);
    }
};
