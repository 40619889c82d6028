// The launcher's hidden form: its steps, each asking whether to go on when it fails.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "launcher/modStart.h"

/// What the steps need from the machine, handed in so that a test can stand in for it.
struct LaunchHooks {
    std::function<bool(const std::string& soname)> LibraryLoads;
    /// Shows the error box; true when the answer is Yes.
    std::function<bool(const std::string& text, const std::string& title)> AskContinue;
    /// The current date and time as the log's first line shows them.
    std::function<std::string()> DateTime;
};

class frmLaunch {
public:
    static constexpr const char* kCaption = "Korvel Launcher";

    /// The game program and the data tree it reads, checked in this order.
    static const std::vector<std::string>& GameFiles();
    /// The runtime libraries the game loads, by their versioned names, checked in this order.
    static const std::vector<std::string>& GameLibraries();

    frmLaunch(modStart& start, LaunchHooks hooks) : m_start(start), m_hooks(std::move(hooks)) {}

    /// Runs the steps; true when the game is to be started, false when the answer was No.
    bool Form_Load();

    /// The error box for a step: the number is 0 for a missing item. True when the answer is Yes.
    bool AskAfterError(const std::string& step, int number) const;

private:
    // Runs one step; a failure asks whether to go on. False when the answer was No.
    bool Step(const std::string& name, const std::function<void()>& body) const;

    modStart& m_start;
    LaunchHooks m_hooks;
};
