// The network game window on headless windows with the shipped data: its pages and texts, the
// games listed by a stand-in that answers the session query, and a game hosted from one window and
// joined from another's list over 127.0.0.1, as well as a hosted game that ends back in the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <deque>
#include <thread>

#include "GameRun.h"
#include "InputEvents.h"
#include "frontend/FormHost.h"
#include "frontend/ResultsText.h"
#include "frontend/frmGUI_GAME.h"
#include "frontend/frmGUI_MENU.h"
#include "frontend/frmGUI_SERVER.h"
#include "net/Session.h"
#include "platform/Display.h"
#include "platform/Keys.h"
#include "startup/Program.h"
#include "startup/mdlMain.h"
#include "world/clsCoding.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using test_input::Kind;
using test_input::Mouse;

// One machine: start-up in its own folder, its window and forms, and the message boxes it showed.
struct Machine {
    explicit Machine(uint16_t port) {
        platform::UseHeadlessDrivers();
        CommandLine options;
        options.Headless = true;
        options.FixedStep = true;
        options.Seed = 1;
        options.Port = port;
        program = std::make_unique<Program>(folder.Path(), options);
        EXPECT_EQ(Main(*program), StartupResult::HandedOver);
        EXPECT_TRUE(program->OpenWindow());
        program->PlayerName = "Hrac";
    }
    std::unique_ptr<frmGUI_SERVER> Form(std::optional<NewGameChoices> hostGame) {
        auto form = std::make_unique<frmGUI_SERVER>(*program, program->Forms(), std::move(hostGame),
                                                    [this](const std::string& caption, const std::string& text, uint8_t) {
                                                        boxes.push_back(caption + "|" + text);
                                                        return BoxAnswer::kNotice;
                                                    });
        form->Form_Load();
        return form;
    }

    GameFolder folder;
    std::unique_ptr<Program> program;
    std::vector<std::string> boxes;
};

NewGameChoices SkladTo(int16_t fragLimit) {
    NewGameChoices game;
    game.Map = "sklad";
    game.Mode = "bazuky";
    game.Bots = 5;
    game.FragLimit = fragLimit;
    return game;
}

// Answers every session query on a port with the same answers, one datagram each: the games of
// several hosts as one list. The first queries may go unanswered, as if lost on the way.
class SessionAnswers {
public:
    SessionAnswers(uint16_t port, std::vector<std::string> answers, int unanswered = 0)
        : m_answers(std::move(answers)), m_unanswered(unanswered) {
        m_socket = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        m_thread = std::thread([this] {
            char buffer[2048];
            while (!m_stop) {
                pollfd wait{m_socket, POLLIN, 0};
                if (poll(&wait, 1, 20) <= 0) continue;
                sockaddr_in from{};
                socklen_t length = sizeof from;
                if (recvfrom(m_socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length) <= 0) continue;
                if (m_unanswered > 0) {
                    --m_unanswered;
                    continue;
                }
                for (const std::string& answer : m_answers) {
                    sendto(m_socket, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
                }
            }
        });
    }
    ~SessionAnswers() {
        m_stop = true;
        m_thread.join();
        close(m_socket);
    }

private:
    std::vector<std::string> m_answers;
    int m_unanswered = 0;
    int m_socket = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

TEST(ServerForm, HostPagesTitleProtocolsAndWhatCannotBeHosted) {
    Machine machine(24770);  // a port no other test uses: ctest runs tests side by side
    auto form = machine.Form(SkladTo(7));
    EXPECT_EQ(form->Caption, "Založit síťovou hru");
    EXPECT_EQ(form->txtSess.Text(), "Hra - Hrac");
    EXPECT_EQ(form->lstProtocols.Items(), (std::vector<std::string>{"UDP/IP – místní síť", "UDP/IP – zadaná adresa"}));
    EXPECT_EQ(form->lstProtocols.ListIndex(), -1) << "no protocol is chosen for the player";
    EXPECT_TRUE(form->txtSess.Visible);
    EXPECT_FALSE(form->lstGames.Visible);

    form->btnOk_Click();
    EXPECT_EQ(form->Page(), 0) << "OK needs a protocol first";
    EXPECT_EQ(machine.boxes, std::vector<std::string>{"Chyba|Nejdřív vyberte protokol."});
    form->lstProtocols.SetListIndex(frmGUI_SERVER::kLocalNetwork);
    form->btnOk_Click();
    EXPECT_EQ(form->Page(), 1);
    EXPECT_EQ(form->Caption, "Potvrďte založení hry");
    EXPECT_TRUE(form->picNet.Visible);
    EXPECT_FALSE(form->btnRefresh.Visible) << "the host has no list to refresh";

    // A map whose name holds "-" could not be read back by the joining machines.
    auto dashed = machine.Form([] {
        NewGameChoices game = SkladTo(7);
        game.Map = "moje-mapa";
        return game;
    }());
    dashed->lstProtocols.SetListIndex(frmGUI_SERVER::kLocalNetwork);
    dashed->btnOk_Click();
    dashed->btnOk_Click();
    EXPECT_FALSE(machine.program->Net.InSession());
    EXPECT_FALSE(dashed->Confirmed());
    EXPECT_EQ(dashed->Page(), 0) << "a failure goes back to the first page";
    ASSERT_EQ(machine.boxes.size(), 2u);
    EXPECT_NE(machine.boxes[1].find("Síťovou hru nelze připravit: název mapy „moje-mapa“ obsahuje „-“"), std::string::npos)
        << machine.boxes[1];

    // The title may hold "-"; a ";" would break the session's answer.
    form->txtSess.SetText("Hra - A-B;C");
    form->btnOk_Click();
    ASSERT_TRUE(machine.program->Net.InSession()) << machine.program->Net.Failure().LogText();
    EXPECT_EQ(machine.program->Net.NetRole(), clsNet::kRoleHost);
    EXPECT_EQ(net::MakeSessionName(machine.program->Net.Session()), "0-sklad-7-Hra - A-B,C");
    ASSERT_TRUE(form->Confirmed());
    EXPECT_EQ(form->Confirmed()->Bots, 0) << "a network game has no bots";
    EXPECT_EQ(form->Confirmed()->Map, "sklad");
    machine.program->Net.DestroyDirectPlay();
}

TEST(ServerForm, GameListEntriesChoicesAndRefreshKeepingTheRow) {
    constexpr uint16_t kPort = 24720;
    const SessionAnswers answers(kPort + 1, {net::MakeSessionAnswer("0-jeskyne-7-Hra - A-B", 16, 2),
                                             net::MakeSessionAnswer("2-moje-mapa-5-Hra", 4, 1),
                                             net::MakeSessionAnswer("3-sklad-12-Bitva", 8, 3)});
    Machine machine(kPort);
    auto form = machine.Form(std::nullopt);
    EXPECT_EQ(form->Caption, "Připojit se ke hře");
    EXPECT_TRUE(form->lstGames.Visible);
    EXPECT_FALSE(form->txtSess.Visible);

    form->lstProtocols.SetListIndex(frmGUI_SERVER::kGivenAddress);
    form->lstProtocols.Click();
    EXPECT_TRUE(form->txtAddress.Visible) << "the address protocol asks for the host";
    form->btnOk_Click();
    EXPECT_EQ(form->Caption, "Vyberte hru");
    EXPECT_TRUE(form->btnRefresh.Visible);
    form->txtAddress.SetText("127.0.0.1:x");
    form->btnRefresh_Click();
    EXPECT_EQ(machine.boxes.back().rfind("Chyba|Zadejte adresu hostitele", 0), 0u) << machine.boxes.back();
    form->txtAddress.SetText("127.0.0.1:" + std::to_string(kPort));
    form->btnRefresh_Click();
    EXPECT_EQ(form->lstGames.Items(), (std::vector<std::string>{"0-jeskyne-7-Hra - A-B, Max. 16",
                                                                "2-moje-mapa-5-Hra, Max. 4", "3-sklad-12-Bitva, Max. 8"}));

    // OK with no row chosen says so and joins nothing.
    const size_t boxesBefore = machine.boxes.size();
    form->btnOk_Click();
    ASSERT_EQ(machine.boxes.size(), boxesBefore + 1);
    EXPECT_EQ(machine.boxes.back(), "Připojit se|Nejdřív vyberte hru ze seznamu. Je-li seznam prázdný, stiskněte Obnovit.");
    EXPECT_FALSE(machine.program->Net.InSession());

    const struct {
        int32_t Row;
        bool Parses;
        int16_t Mode;
        const char* Map;
        int16_t FragLimit;
    } rows[] = {
        {0, true, 0, "jeskyne", 7},  // the "-" of the title are not fields
        {1, false, 0, "", 0},        // "moje" is taken for the map and "mapa" is no frag limit
        {2, true, 3, "sklad", 12},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Row);
        form->lstGames.SetListIndex(row.Row);
        form->lstGames.Click();
        ASSERT_EQ(form->Chosen().has_value(), row.Parses);
        if (!row.Parses) continue;
        EXPECT_EQ(form->Chosen()->ModeIndex, row.Mode);
        EXPECT_EQ(form->Chosen()->MapName, row.Map);
        EXPECT_EQ(machine.program->FragLimit, row.FragLimit) << "the frag limit is taken at once";
    }

    form->btnRefresh_Click();
    EXPECT_EQ(form->lstGames.ListIndex(), 2) << "a refreshed list of the same length keeps the row";
    EXPECT_EQ(form->Chosen()->MapName, "sklad");
}

// The join page opens with its list filled: the local network's games at once, a typed address's
// as soon as it is there, even when the first query goes unanswered.
TEST(ServerForm, TheGameListIsFilledWhenThePageOpens) {
    constexpr uint16_t kPort = 24760;
    const SessionAnswers answers(kPort + 1, {net::MakeSessionAnswer("3-sklad-12-Bitva", 8, 3)}, 1);
    Machine machine(kPort);
    const std::vector<std::string> listed{"3-sklad-12-Bitva, Max. 8"};

    auto local = machine.Form(std::nullopt);
    local->lstProtocols.SetListIndex(frmGUI_SERVER::kLocalNetwork);
    local->btnOk_Click();
    EXPECT_EQ(local->lstGames.Items(), listed);

    auto typed = machine.Form(std::nullopt);
    typed->lstProtocols.SetListIndex(frmGUI_SERVER::kGivenAddress);
    typed->lstProtocols.Click();
    typed->btnOk_Click();
    EXPECT_TRUE(typed->lstGames.Items().empty()) << "no address, nothing asked";
    EXPECT_TRUE(machine.boxes.empty()) << machine.boxes.front();
    typed->txtAddress.SetText("127.0.0.1:" + std::to_string(kPort));
    typed->txtAddress.Enter();
    EXPECT_EQ(typed->lstGames.Items(), listed);

    // An address typed on the first page: Enter there opens the list with its games.
    auto early = machine.Form(std::nullopt);
    early->lstProtocols.SetListIndex(frmGUI_SERVER::kGivenAddress);
    early->lstProtocols.Click();
    early->txtAddress.SetText("127.0.0.1:" + std::to_string(kPort));
    early->txtAddress.Enter();
    EXPECT_EQ(early->Page(), 1);
    EXPECT_EQ(early->lstGames.Items(), listed);
}

TEST(ServerForm, CancelEscapeAndAClickBesideTheWindowCloseIt) {
    Machine machine(24730);
    FormHost& host = machine.program->Forms();
    std::deque<platform::InputEvent> queue;
    host.SetEventSource([&queue] {
        std::vector<platform::InputEvent> next;
        if (!queue.empty()) {
            next.push_back(queue.front());
            queue.pop_front();
        }
        return next;
    });
    const std::vector<std::function<void(frmGUI_SERVER&)>> ways{
        [&queue](frmGUI_SERVER& form) {
            const int32_t x = form.Left + form.btnCancel.Left + 5;
            const int32_t y = form.Top + form.btnCancel.Top + 5;
            queue.push_back(Mouse(Kind::MouseButtonDown, x, y));
            queue.push_back(Mouse(Kind::MouseButtonUp, x, y));
        },
        [&queue](frmGUI_SERVER&) { queue.push_back(test_input::Key(platform::Scancode::kEscape)); },
        [&queue](frmGUI_SERVER& form) { queue.push_back(Mouse(Kind::MouseButtonDown, form.Left - 5, form.Top + 40)); },
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(i);
        auto form = machine.Form(std::nullopt);
        host.Show(*form, true);
        form->CentreOnScreen();
        // A click inside it keeps it open.
        queue.push_back(Mouse(Kind::MouseButtonDown, form->Left + 20, form->Top + form->Height - 60));
        queue.push_back(Mouse(Kind::MouseButtonUp, form->Left + 20, form->Top + form->Height - 60));
        for (int pass = 0; pass < 3; ++pass) host.DoEvents();
        EXPECT_TRUE(host.IsShown(*form));
        ways[i](*form);
        for (int pass = 0; pass < 10 && host.IsShown(*form); ++pass) host.DoEvents();
        EXPECT_FALSE(host.IsShown(*form));
        EXPECT_FALSE(form->Confirmed());
    }
}

// Every swap point of the map moved onto the first one: the players start and respawn in one
// place, so a short game has its fight at once instead of waiting for them to meet.
void OneSwapPoint(const GameFolder& folder, const std::string& map) {
    constexpr size_t kXField = 3;
    constexpr size_t kYField = 4;
    const std::string path = "mapy/" + map + ".vks";
    const std::string text = clsCoding::DecodeBytes(folder.Read(path));
    std::vector<std::string> first;
    std::string moved;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        if (line.find("\"SWAPPOINT\"") != std::string::npos) {
            std::vector<std::string> fields;
            std::stringstream parts(line);
            for (std::string f; std::getline(parts, f, ',');) fields.push_back(f);
            if (first.empty()) first = fields;
            fields.at(kXField) = first.at(kXField);
            fields.at(kYField) = first.at(kYField);
            line.clear();
            for (const std::string& f : fields) line += (line.empty() ? "" : ",") + f;
        }
        moved += line + text.substr(end, 1);
        start = end + 1;
    }
    ASSERT_FALSE(first.empty());
    folder.Write(path, clsCoding::Encode(moved));
}

// The results table of the game just played, one "name frags" line per player, and the local
// player's shots and hits.
std::string ResultsOf(const Program& program) {
    std::string table;
    for (const ResultRow& row : ResultRows(program.Results)) table += row.Name + " " + row.Frags + "\n";
    return table + "shots " + std::to_string(program.ShotsFired) + " hits " + std::to_string(program.ShotsHit) + "\n";
}

// Two machines on 127.0.0.1: one hosts the new-game window's game from its network window, the
// other finds it in its list and joins it, taking the map, mode and frag limit from it. Both
// autopilots then play it to its frag limit, and both end with the same results table.
TEST(ServerForm, HostedFromOneWindowJoinedFromTheOthersListAndPlayedToTheEnd) {
    constexpr uint16_t kPort = 24740;
    constexpr int16_t kFragLimit = 1;
    // A safety net: the game ends at its frag limit long before.
    constexpr int64_t kMostFrames = 9000;
    Machine hostMachine(kPort);
    Machine joinMachine(kPort);
    joinMachine.program->PlayerName = "Host2";
    for (Machine* machine : {&hostMachine, &joinMachine}) {
        machine->program->Options.Autopilot = "smrtak";
        machine->program->Options.Frames = kMostFrames;
        // A mode of the test's own on both machines, where the first hit is a frag, and a map whose
        // players all start in one place: the game does not wait for the autopilots to meet and
        // wear each other down.
        machine->folder.Write("skripta/modes/zasah.md", "function mode() { scr.MODE_AdditionalDamage(1000); }");
        machine->folder.Write("skripta/modes/zasah.cze", "Zásah\r\nPrvní zásah zabíjí.\r\n");
        OneSwapPoint(machine->folder, "jeskyne");
    }

    NewGameChoices hosted = SkladTo(kFragLimit);
    hosted.Map = "jeskyne";
    hosted.Mode = "zasah";
    auto hostForm = hostMachine.Form(hosted);
    hostForm->lstProtocols.SetListIndex(frmGUI_SERVER::kLocalNetwork);
    hostForm->btnOk_Click();
    hostForm->btnOk_Click();
    ASSERT_TRUE(hostForm->Confirmed()) << hostMachine.program->Net.Failure().LogText();

    // The host answers the session query and takes the connection while the other machine's
    // window waits for them.
    clsNet& hostNet = hostMachine.program->Net;
    std::atomic<bool> stop{false};
    std::thread hostLoop([&] {
        while (!stop) {
            hostNet.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    auto joinForm = joinMachine.Form(std::nullopt);
    joinForm->lstProtocols.SetListIndex(frmGUI_SERVER::kGivenAddress);
    joinForm->lstProtocols.Click();
    joinForm->txtAddress.SetText("127.0.0.1:" + std::to_string(kPort));
    joinForm->btnOk_Click();
    const std::vector<std::string> listed = joinForm->lstGames.Items();
    joinForm->lstGames.SetListIndex(0);
    joinForm->lstGames.Click();
    joinForm->btnOk_Click();
    stop = true;
    hostLoop.join();

    ASSERT_EQ(listed, std::vector<std::string>{"5-jeskyne-1-Hra - Hrac, Max. 16"}) << "listed when the page opened";
    clsNet& joinNet = joinMachine.program->Net;
    ASSERT_TRUE(joinForm->Confirmed()) << joinNet.Failure().LogText();
    EXPECT_EQ(joinForm->Confirmed()->Map, "jeskyne");
    EXPECT_EQ(joinForm->Confirmed()->Mode, "zasah.md");
    EXPECT_EQ(joinForm->Confirmed()->FragLimit, kFragLimit);
    EXPECT_EQ(joinNet.NetRole(), clsNet::kRoleClient);
    EXPECT_TRUE(joinMachine.boxes.empty()) << joinMachine.boxes.front();

    // The two games run side by side: the host's in a process of its own, which leaves its
    // results in a file.
    const std::filesystem::path hostResults = joinMachine.folder.Path() / "host-results.txt";
    const pid_t hostGame = fork();
    ASSERT_GE(hostGame, 0);
    if (hostGame == 0) {
        const GameResult result = PlaySinglePlayer(*hostMachine.program, *hostForm->Confirmed());
        std::ofstream(hostResults) << (result.Error.empty() ? ResultsOf(*hostMachine.program) : result.Error);
        _exit(0);
    }
    const GameResult joined = PlaySinglePlayer(*joinMachine.program, *joinForm->Confirmed());
    int status = 0;
    waitpid(hostGame, &status, 0);
    std::ifstream in(hostResults);
    const std::string hostTable{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    EXPECT_TRUE(joined.Started) << joined.Error;
    EXPECT_NE(joined.StateDump.find("\"gameOver\": true"), std::string::npos) << "the frag limit ended it";
    const std::string joinTable = ResultsOf(*joinMachine.program);
    const auto frags = [](const std::string& table) { return table.substr(0, table.find("shots ")); };
    EXPECT_EQ(frags(joinTable), frags(hostTable)) << "host:\n" << hostTable << "joined:\n" << joinTable;
    EXPECT_NE(frags(joinTable).find(" 1\n"), std::string::npos) << "somebody reached the limit\n" << joinTable;
    // Each machine counts its own player's shots and hits: never more hits than shots.
    for (const std::string& table : {hostTable, joinTable}) {
        int fired = -1;
        int hit = -1;
        ASSERT_EQ(std::sscanf(table.c_str() + table.find("shots "), "shots %d hits %d", &fired, &hit), 2) << table;
        EXPECT_LE(hit, fired) << table;
    }
}

// The menu's host item leads through the new-game window and the network window into a hosted
// game, which ends back in the menu with its results and its session closed.
TEST(ServerForm, AGameHostedFromTheMenuEndsInTheMenuWithItsResults) {
    Machine machine(24750);
    machine.program->Options.Frames = 40;
    FormHost& host = machine.program->Forms();
    frmGUI_MENU menu(*machine.program, host, [&machine](const std::string& caption, const std::string& text, uint8_t) {
        machine.boxes.push_back(caption + "|" + text);
        return BoxAnswer::kNotice;
    });
    std::deque<platform::InputEvent> queue;
    const auto click = [&queue](int32_t x, int32_t y) {
        queue.push_back(Mouse(Kind::MouseMotion, x, y));
        queue.push_back(Mouse(Kind::MouseButtonDown, x, y));
        queue.push_back(Mouse(Kind::MouseButtonUp, x, y));
    };
    const auto clickOn = [&click](const Form& form, const controls::Control& control) {
        click(form.Left + control.Left + control.Width / 2, form.Top + control.Top + control.Height / 2);
    };
    const auto clickItem = [&](int n) {
        const MenuPlace& item = menu.Layout().Item(n);
        click(item.Left + item.Width / 2, item.Top + item.Height / 2);
    };
    const Form* answered = nullptr;
    bool submenu = false;
    bool hostItem = false;
    host.SetEventSource([&]() -> std::vector<platform::InputEvent> {
        // Items 1 and 5 once the menu's script has placed them.
        if (!submenu && menu.Layout().Item(1).Visible) {
            submenu = true;
            clickItem(1);
        }
        if (!hostItem && menu.Layout().Item(5).Visible) {
            hostItem = true;
            clickItem(5);
        }
        if (frmGUI_GAME* form = menu.GameForm(); form && answered != form) {
            answered = form;
            clickOn(*form, form->btnOk);
        }
        if (frmGUI_SERVER* form = menu.ServerForm(); form && answered != form) {
            answered = form;
            form->lstProtocols.SetListIndex(frmGUI_SERVER::kLocalNetwork);
            clickOn(*form, form->btnOk);
            clickOn(*form, form->btnOk);
        }
        if (queue.empty()) return {};
        std::vector<platform::InputEvent> next{queue.front()};
        queue.pop_front();
        return next;
    });
    // The menu's passes end the cycle once the game is back.
    host.SetPassLimit(host.Passes() + 60);
    RunGameCycle(*machine.program, host, menu);

    EXPECT_EQ(machine.program->Results.UpperBound(), 1) << "the host alone, without bots";
    EXPECT_FALSE(machine.program->GameStarted) << "the results were shown";
    EXPECT_TRUE(host.IsShown(menu));
    EXPECT_FALSE(machine.program->Net.InSession()) << "the game closed its session";
    EXPECT_NE(machine.folder.Read("log/net.htm").find("Vytvářím server: Hrac"), std::string::npos);
    EXPECT_TRUE(machine.boxes.empty()) << machine.boxes.front();
}

}  // namespace
