// Network messages without a socket: the codec and the session names and answers.
#include <gtest/gtest.h>

#include "net/NetMessage.h"
#include "net/Session.h"

namespace {

using net::Fault;

// Each row pairs a packet with the fault Decode must report, and the loop checks that a message
// comes back exactly when that fault is kNone. A payload of exactly kMaxPayload bytes is the
// largest one accepted, and one byte more is kTooLong. The types -100, 0 and 5 are well formed but
// not known.
TEST(NetCodec, PacketsDecodeOrSayWhyNot) {
    const std::string longest(net::kMaxPayload, 'a');
    struct Case {
        std::string packet;
        Fault fault;
    } cases[] = {
        {net::Encode(net::kWalkStart, "3;-1;"), Fault::kNone},
        {net::Encode(net::kFire, longest), Fault::kNone},
        {net::Encode(net::kChat, longest + "a"), Fault::kTooLong},
        {std::string("\x9d\xff\xff", 3), Fault::kTooShort},
        {net::Encode(-100, "1;"), Fault::kUnknownType},
        {net::Encode(0), Fault::kUnknownType},
        {net::Encode(5, "1;"), Fault::kUnknownType},
    };
    for (const Case& c : cases) {
        // Decode reports through this out parameter, which starts at kNone for every packet, so
        // any fault seen comes from this call.
        Fault fault = Fault::kNone;
        const auto message = net::Decode(c.packet, fault);
        EXPECT_EQ(fault, c.fault) << c.packet.size();
        EXPECT_EQ(message.has_value(), c.fault == Fault::kNone);
    }
    Fault fault = Fault::kNone;
    // A round trip keeps the type (kWalkStart is -99) and the payload byte for byte.
    const auto walk = net::Decode(net::Encode(net::kWalkStart, "3;-1;"), fault);
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->Type, -99);
    EXPECT_EQ(walk->Payload, "3;-1;");
    // Encode drops the payload of kServerOk, so its packet is only the type bytes.
    EXPECT_EQ(net::Encode(net::kServerOk, "ignored").size(), net::kTypeBytes) << "-56 has no payload";
}

TEST(NetCodec, GetNrTakesFieldsFrontToBackAndAnswersEmptyWithoutSeparator) {
    std::string s = "3;-1;tail";
    // GetNr returns the text before the first ';' and removes it along with the separator:
    // "3;-1;tail" gives "3", then "-1", leaving "tail".
    EXPECT_EQ(net::GetNr(s), "3");
    EXPECT_EQ(net::GetNr(s), "-1");
    EXPECT_EQ(s, "tail");
    // With no ';' left, GetNr answers empty and discards the rest, so a field without its
    // separator is never read; an empty string stays empty.
    EXPECT_EQ(net::GetNr(s), "");
    EXPECT_EQ(s, "");
    EXPECT_EQ(net::GetNr(s), "");
}

TEST(NetCodec, FieldsConvertWithChecks) {
    struct Case {
        const char* payload;
        int kind;  // 0 byte, 1 16-bit, 2 double, 3 name
        Fault fault;
    } cases[] = {
        {"255;", 0, Fault::kNone},     {"256;", 0, Fault::kBadNumber},   {"-1;", 0, Fault::kBadNumber},
        {"-32768;", 1, Fault::kNone},  {"32768;", 1, Fault::kBadNumber}, {"abc;", 1, Fault::kBadNumber},
        {";", 1, Fault::kBadNumber},   {"12", 1, Fault::kMissingField},  {"", 0, Fault::kMissingField},
        {"-12.5;", 2, Fault::kNone},   {"1e400;", 2, Fault::kBadNumber}, {"Petr;", 3, Fault::kNone},
        {"a\tb;", 3, Fault::kBadText}, {"\xff;", 3, Fault::kBadText},
    };
    for (const Case& c : cases) {
        net::FieldReader reader{c.payload};
        switch (c.kind) {
            case 0: reader.Byte(); break;
            case 1: reader.Int16(); break;
            case 2: reader.Real(); break;
            default: reader.Name(); break;
        }
        // A byte takes 0 to 255 and a 16-bit number takes -32768 to 32767. Non-numeric text, an
        // empty field or a double beyond range is kBadNumber, a field without its closing ';' is
        // kMissingField, and a name with a tab or the byte 0xFF is kBadText.
        EXPECT_EQ(reader.GetFault(), c.fault) << c.payload;
    }
    // A name one byte longer than kMaxNameBytes is kBadText as well.
    net::FieldReader longName{std::string(net::kMaxNameBytes + 1, 'n') + ";"};
    longName.Name();
    EXPECT_EQ(longName.GetFault(), Fault::kBadText);
    // What PayloadBuilder writes, FieldReader reads back in the same order, including a multi-byte
    // name.
    const std::string built = net::PayloadBuilder().Whole(-7).Real(-120.25).Text("Hráč").Str();
    net::FieldReader reader{built};
    EXPECT_EQ(reader.Int16(), -7);
    EXPECT_DOUBLE_EQ(reader.Real(), -120.25);
    EXPECT_EQ(reader.Name(), "Hráč");
    EXPECT_TRUE(reader.Ok());
}

TEST(NetSession, NamesParseOnlyTheFirstThreeDashes) {
    // The first three dashes split off mode, map and frag limit, and every later dash stays in the
    // title.
    const auto session = net::ParseSessionName("3-sklad-10-Hra - Petr");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->ModeIndex, 3);
    EXPECT_EQ(session->MapName, "sklad");
    EXPECT_EQ(session->FragLimit, 10);
    EXPECT_EQ(session->Title, "Hra - Petr");
    EXPECT_EQ(net::MakeSessionName(*session), "3-sklad-10-Hra - Petr");
    // Here the map is "old" and the frag-limit field is "map", which is not a number, so the name
    // is refused.
    EXPECT_FALSE(net::ParseSessionName("0-old-map-5-title")) << "a map name with \"-\" does not parse";
    EXPECT_FALSE(net::ParseSessionName("0-sklad-5"));
    EXPECT_FALSE(net::ParseSessionName("x-sklad-5-t"));
}

TEST(NetSession, AnswersCarryTheSessionAndTheVersion) {
    const auto info = net::ParseSessionAnswer("10.0.0.2", net::MakeSessionAnswer("1-sklad-3-Hra - A;B", 8, 2));
    // A ';' in the title yields an answer that ParseSessionAnswer refuses.
    EXPECT_FALSE(info) << "a title with \";\" would break the answer, so none is sent";
    const auto good = net::ParseSessionAnswer("10.0.0.2", net::MakeSessionAnswer("1-sklad-3-Hra - A", 8, 2));
    ASSERT_TRUE(good);
    EXPECT_EQ(good->Name, "1-sklad-3-Hra - A");
    EXPECT_EQ(good->MaxPlayers, 8);
    EXPECT_EQ(good->Players, 2);
    EXPECT_TRUE(good->Compatible());
    EXPECT_EQ(net::DescribeSession(*good), "1-sklad-3-Hra - A, Max. 8 (2 players, 10.0.0.2)");

    std::string other = net::MakeSessionAnswer("1-sklad-3-t", 8, 2);
    // Replacing this program's version string inside the answer gives a session that parses but is
    // not Compatible, and its description names the other version.
    other.replace(other.find(net::ProtocolVersion()), net::ProtocolVersion().size(), "0.0-old");
    const auto old = net::ParseSessionAnswer("10.0.0.3", other);
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->Compatible());
    EXPECT_NE(net::DescribeSession(*old).find("version 0.0-old"), std::string::npos);
    EXPECT_TRUE(net::IsSessionQuery(net::MakeSessionQuery()));
    EXPECT_FALSE(net::IsSessionQuery("{other};1;"));
    EXPECT_NE(net::ProtocolNumber("0.1"), net::ProtocolNumber("0.2"));
}

TEST(NetSession, AGameIsListedOnceWithItsLatestAnswerAndNoOtherGameIsDropped) {
    const auto at = [](const char* address, const char* name, int players) {
        return *net::ParseSessionAnswer(address, net::MakeSessionAnswer(name, 16, players));
    };
    const std::vector<net::SessionInfo> found{
        at("127.0.0.1", "0-sklad-5-Hra - Alfa", 1),  // this machine's game by the loopback
        at("10.0.0.5", "0-sklad-5-Hra - Alfa", 1),   // and by its address on the network
        at("10.0.0.7", "0-sklad-5-Hra - Alfa", 1),   // another machine's game of the same name
        at("127.0.0.1", "1-metro-3-Hra - Beta", 2),  // a game seen by the loopback only
        // The answers to the query sent again: a player has joined meanwhile.
        at("127.0.0.1", "0-sklad-5-Hra - Alfa", 2),
        at("10.0.0.5", "0-sklad-5-Hra - Alfa", 2),
        at("10.0.0.7", "0-sklad-5-Hra - Alfa", 1),
    };
    std::vector<std::string> listed;
    // LatestAnswers keeps the later answer when a game is heard again from the same address.
    // WithoutLoopbackEchoes drops the loopback entry for Alfa, which is also heard under network
    // addresses, but keeps Beta, which is heard by the loopback only.
    for (const net::SessionInfo& s : net::WithoutLoopbackEchoes(net::LatestAnswers(found))) {
        listed.push_back(s.Address + " " + s.Name + " " + std::to_string(s.Players));
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"10.0.0.5 0-sklad-5-Hra - Alfa 2", "10.0.0.7 0-sklad-5-Hra - Alfa 1",
                                                "127.0.0.1 1-metro-3-Hra - Beta 2"}));
}

}  // namespace
