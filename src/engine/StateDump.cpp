// Writing the game's state as JSON.
#include "engine/StateDump.h"

#include <cstdio>
#include <sstream>

#include "engine/PlayerWatch.h"
#include "players/PlayerArray.h"
#include "startup/Program.h"
#include "world/World.h"

namespace {

std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Number(double value) {
    char text[64];
    // %.6g keeps six significant digits: 0.5 prints as 0.5, 1234567 as 1.23457e+06.
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

const char* Bool(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string DumpState(const Program& program, const World& world, const GameCounters& counters) {
    std::ostringstream out;
    // The map's bounds and offsets, then only the sizes of its object lists.
    out << "{ \"map\": { \"name\": " << Quote(counters.MapName) << ", \"left\": " << Number(world.MapLeft)
        << ", \"right\": " << Number(world.MapRight) << ", \"top\": " << Number(world.MapTop)
        << ", \"bottom\": " << Number(world.MapBottom) << ", \"offsetX\": " << Number(world.MapOffsetX)
        << ", \"offsetY\": " << Number(world.MapOffsetY) << ", \"back\": " << world.BackObjects.size()
        << ", \"front\": " << world.FrontObjects.size() << ", \"swapPoints\": " << world.SwapPoints.size() << " },\n";
    out << "  \"localPlayer\": " << program.LocalPlayer << ", \"gameOver\": " << Bool(counters.GameOver)
        << ", \"passes\": " << counters.Passes << ", \"frameRate\": " << Number(counters.FrameRate) << ",\n";
    out << "  \"players\": [";
    bool first = true;
    // Numbers with no player are skipped; first decides whether a comma goes before the entry.
    for (int i = 1; i <= program.Players.UpperBound(); ++i) {
        const clsPlayer* p = program.Players.Find(i);
        if (!p) continue;
        out << (first ? "" : ",") << "\n    { \"index\": " << i << ", \"name\": " << Quote(p->sName)
            << ", \"bot\": " << Bool(p->Bot) << ", \"x\": " << Number(p->X() - world.MapOffsetX)
            << ", \"y\": " << Number(p->Y - world.MapOffsetY) << ", \"state\": " << p->State
            << ", \"health\": " << p->Health() << ", \"frags\": " << p->Frags() << ", \"deaths\": " << p->Deaths
            << ", \"death\": " << Bool(p->Death()) << ", \"weapon\": " << static_cast<int>(p->Weapon())
            << ", \"ammo\": " << (p->count() > 0 ? p->WeaponAmmo() : 0);
        // Ping appears only in a network session, so single-player dumps have no such key.
        if (program.Net.InSession()) out << ", \"ping\": " << program.Net.Ping(i);
        // Without a PlayerWatch the movement figures are left out.
        if (counters.Watch) {
            const PlayerWatch::Figures& seen = counters.Watch->Of(i);
            out << ", \"fallDeaths\": " << seen.FallDeaths << ", \"lowestY\": " << Number(seen.LowestY)
                << ", \"longestStill\": " << Number(seen.LongestStill) << ", \"inSolid\": " << seen.InSolid;
        }
        out << " }";
        first = false;
    }
    out << " ],\n";
    out << "  \"shots\": " << counters.Shots << ", \"holes\": " << counters.Holes << ", \"effects\": " << counters.Effects
        << ", \"bursts\": " << counters.Bursts << ",\n";
    // The net block is written only during a session.
    if (program.Net.InSession()) {
        const clsNet& net = program.Net;
        out << "  \"net\": {\"role\": " << net.NetRole() << ", \"admitted\": " << Bool(counters.NetAdmitted)
            << ", \"peers\": " << net.Peers() << ", \"bytesSent\": " << net.BytesSent()
            << ", \"bytesReceived\": " << net.BytesReceived() << "},\n";
    }
    out << "  \"shotsFired\": " << counters.ShotsFired << ", \"shotsHit\": " << counters.ShotsHit << ",\n";
    out << "  \"soundsPlayed\": " << program.Audio.SoundsPlayed()
        << ", \"music\": " << Quote(program.Audio.Music().PlayingName(1)) << " }\n";
    return out.str();
}
