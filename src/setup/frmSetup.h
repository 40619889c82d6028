// The setup tool's one window: renderer, screen mode, sound switches and language, the display
// and sound test, and saving the choice into the settings file the game starts with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/Pictures.h"
#include "frontend/Form.h"
#include "platform/Clock.h"
#include "platform/HardwareCheck.h"
#include "setup/SetupSettings.h"

class frmSetup : public Form {
public:
    static constexpr const char* kCaption = "Korvel engine - Setup";
    static constexpr const char* kTitle = "Korvel Setup";
    static constexpr const char* kUnknownDevice = "Unknown Device";
    // 7485 twips, the window's width.
    static constexpr int32_t kWidth = 499;
    static constexpr int32_t kHeight = 420;

    /// What the form asks of the world: a message box (text, title), the display test and the
    /// device names, so that a test can stand in for the machine.
    struct Machine {
        std::function<void(const std::string& text, const std::string& title)> MsgBox;
        std::function<platform::DisplayTestStep(const platform::TestMode&)> DisplayTest;
        std::function<std::string()> AdapterName;
        std::function<std::string()> SoundName;
    };

    frmSetup(std::filesystem::path appPath, const platform::IClock& clock, Machine machine);

    /// The choice the controls show now.
    setup::SetupChoice Choice() const;
    /// Shows a choice in the controls.
    void ShowChoice(const setup::SetupChoice& choice);

    void cmdTest_Click();
    void cmdSaveExit_Click();
    void cmdExit_Click();
    /// Whether the test runs (its sound is still playing).
    bool Testing() const { return !cmdTest.Enabled; }

    void Tick(FormHost& host) override;

    controls::Label lblTitle;
    controls::Label lblDriver3D, lblRozliseni, lblBBP, lblFrekvence, lblMod, lblAdapterCaption, lblZKCaption;
    controls::ComboBox cmbDriver3D, cmbRozliseni, cmbBBP, cmbFrekvence, cmbMod;
    controls::PictureCheckBox chkSound, chkMusic;
    controls::Label lblAdapter, lblZK;
    controls::PictureButton cmdTest, cmdSaveExit, cmdExit;
    controls::PictureBox picKorvel, picHalvek;

protected:
    void OnShow(FormHost& host) override;

private:
    void Layout();
    void ShowReport();
    std::filesystem::path ConfigPath() const;

    std::filesystem::path m_appPath;
    const platform::IClock& m_clock;
    Machine m_machine;
    double m_nextLogo = 0;
    platform::SoundCheck m_sound;
    std::string m_displayResult;
    std::string m_soundResult;
    // Where the test is: its sound playing, or its report waiting for the window to be drawn once
    // (the test screen lay over it) before the box stops the loop.
    enum class TestState { Idle, Playing, Drawing, Report };
    TestState m_test = TestState::Idle;
};
