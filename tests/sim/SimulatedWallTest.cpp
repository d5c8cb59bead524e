/*
 * Checks the simulated wall by feeding it hex byte strings, whole or one byte at a time, and
 * comparing its replies, unit state, log and roaming windows with expected values. Each test
 * builds a fresh wall, so no state carries between tests or cases. Address forms, all three frame
 * formats, noise on the link and units beyond the wall's size are each covered.
 */
#include "SimulatedWall.h"

#include <gtest/gtest.h>

using namespace wall;

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaces in the literals only
// group bytes for reading.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

TEST(SimulatedWall, DecodesEachFormatAndAnswersReadsFromTheFirstAddressedUnit) {
    struct Case {
        const char* what;
        FrameFormat format;
        const char* frames; // sent in one piece
        const char* reply;  // the package answered, or "" for none
    };
    const Case cases[] = {
        {"format 0 write, then read of row 1 column 2", FrameFormat::Short,
         "FBB1122341 32AE"
         "FBB2222241 01AE",
         "224132AE"},
        // 300 goes out as 300 mod 256 and 300 / 255, and comes back counted
        // as high x 255 + low: 299, the units' own arithmetic.
        {"format 1 write of 300, read", FrameFormat::Wide,
         "FBB1111141 2C01 AE"
         "FBB2111141 0100AE",
         "E500412C 01E0"},
        {"format 2 step up from the default", FrameFormat::RowCol,
         "FBB0010101014101AE"
         "FBB2010101014101AE",
         "01014133AE"},
        {"format 0 main source switch and read", FrameFormat::Short,
         "FBB0112230 0FAE"
         "FBB2121230 01AE",
         "12300FAE"},
        {"noise before a frame is skipped", FrameFormat::Short,
         "00AEFB01"
         "FBB2111140 01AE",
         "114032AE"},
        {"a read of a unit beyond the wall's size still gets its answer", FrameFormat::Short,
         "FBB2444440 01AE", "444032AE"},
        {"a read beyond the largest wall gets none", FrameFormat::RowCol, "FBB21F011F014001AE", ""},
    };
    // Each case gets a new 3 x 3 wall, and the cases about units beyond the wall's size depend on
    // that size.
    for (const Case& c : cases) {
        SimulatedWall sim(3, 3, c.format);
        const QList<QByteArray> replies = sim.feed(hex(c.frames));
        const QByteArray expected = hex(c.reply);
        // An empty reply string marks a case that must produce no reply at all.
        if (expected.isEmpty()) {
            EXPECT_TRUE(replies.isEmpty()) << c.what;
            continue;
        }
        ASSERT_EQ(replies.size(), 1) << c.what;
        // Compared as spaced hex so that a mismatch prints readably.
        EXPECT_EQ(replies.first().toHex(' '), expected.toHex(' ')) << c.what;
    }
}

TEST(SimulatedWall, FramesMayArriveInPieces) {
    SimulatedWall sim(2, 2, FrameFormat::Short);
    const QByteArray frame = hex("FBB0112210 00AE");
    // No single byte may produce a reply while the frame is still incomplete.
    for (char b : frame)
        EXPECT_TRUE(sim.feed(QByteArray(1, b)).isEmpty());
    // Once the last byte arrives, the frame must have been applied to all four units.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_FALSE(sim.unit(r, c).power) << r << "," << c;
    // Exactly one log entry shows that the pieces were gathered into one frame rather than logged
    // one by one.
    EXPECT_EQ(sim.log().size(), 1);
}

TEST(SimulatedWall, TheWholeWallFormsReachEveryUnit) {
    SimulatedWall sim(3, 3, FrameFormat::RowCol);
    // Checked on the far corner unit, so the frame is shown to reach beyond any single addressed
    // unit.
    sim.feed(hex("FBB00101FFFF3000AE"));
    EXPECT_EQ(sim.unit(2, 2).sourceWire, 0);
    sim.feed(hex("FBB1000000004177AE"));
    EXPECT_EQ(sim.unit(1, 2).values.at(0x41), 0x77);
}

TEST(SimulatedWall, AnswersUnitsBeyondItsSizeAndKeepsThemWhenReshaped) {
    // Started as 3 x 3; the console has since made the wall 4 x 6.
    SimulatedWall wall(3, 3, FrameFormat::Short);
    EXPECT_TRUE(wall.feed(hex("FBB1464641 1EAE")).isEmpty()); // brightness 30 at 4:6
    EXPECT_EQ(wall.feed(hex("FBB2464641 01AE")), QList<QByteArray>{hex("46411EAE")})
        << "unit 4:6 answers";
    // Unit indices are zero-based, so unit(3, 5) is the 4:6 named in the frames.
    EXPECT_EQ(wall.unit(3, 5).values.at(0x41), 30);

    // Reshaping changes both the size and the frame format, and later frames must be written in
    // the new format.
    wall.reshape(4, 6, FrameFormat::RowCol);
    EXPECT_EQ(wall.rows(), 4);
    EXPECT_EQ(wall.cols(), 6);
    EXPECT_EQ(wall.unit(3, 5).values.at(0x41), 30) << "every unit keeps its state";
    // A whole-wall frame of format 2 reaches the new size.
    wall.feed(hex("FBB1000000004250AE"));
    EXPECT_EQ(wall.unit(3, 5).values.at(0x42), 0x50);
    // unit(4, 0) can still be looked up, but the whole-wall frame must leave it untouched because
    // it lies outside the 4 x 6 area.
    EXPECT_EQ(wall.unit(4, 0).values.count(0x42), 0u) << "row 5 is outside the wall";
}

} // namespace

namespace {

TEST(SimulatedWall, BytesThatAreNoFrameForTheUnitsAreLoggedAsOther) {
    // A matrix switcher's frame on the shared link, then a power-on.
    SimulatedWall wall(3, 3, FrameFormat::Short);
    // The leading bytes are not dropped silently: the log must show them as an other entry before
    // the frame.
    wall.feed(hex("FF010503 01AA FBB0111110 01AE"));
    EXPECT_EQ(wall.log(), (QStringList{QStringLiteral("other FF 01 05 03 01 AA"),
                                       QStringLiteral("frame FB B0 11 11 10 01 AE")}));
}

} // namespace

namespace {

TEST(SimulatedWall, EachUnitStoresItsStateAsAPlanAndTakesItBack) {
    for (FrameFormat format : {FrameFormat::Short, FrameFormat::Wide, FrameFormat::RowCol}) {
        SimulatedWall wall(2, 2, format);
        // The save's and the recall's all-screens frames of plan 3 in this layout.
        const QByteArray store = format == FrameFormat::Short  ? hex("FBB011FFC903AE")
                                 : format == FrameFormat::Wide ? hex("FBB111FFC90300AE")
                                                               : hex("FBB00101FFFFC903AE");
        QByteArray recall = store;
        // The recall frame differs from the store frame only in this byte, so it is built by
        // replacing the first 0xC9 with 0xCA.
        recall[recall.indexOf(char(0xC9))] = char(0xCA);
        wall.unit(0, 1).sourceWire = 2;
        wall.unit(1, 0).values[0x41] = 70;
        wall.feed(store);
        // These values differ from the ones stored, so the recall must bring back 2 and 70, not 14
        // and 10.
        wall.unit(0, 1).sourceWire = 14;
        wall.unit(1, 0).values[0x41] = 10;
        wall.feed(recall);
        EXPECT_EQ(wall.unit(0, 1).sourceWire, 2) << int(format);
        EXPECT_EQ(wall.unit(1, 0).values.at(0x41), 70) << int(format);
        // Each format must log the recall exactly once.
        EXPECT_EQ(wall.log().filter(QStringLiteral("plan 3 recalled")).size(), 1) << int(format);
    }
}

} // namespace

namespace {

TEST(SimulatedWall, RoamingFramesPlaceTheWindowInEitherAddressForm) {
    struct Case {
        const char* what;
        FrameFormat format;
        const char* bytes;
        QStringList log;
        // A zero-based Selection whose first and third fields are columns: {1, 0, 2, 1} is the
        // 1:2-2:3 in the log.
        Selection window;
        // A move sets only x and y, and a size sets only w and h, so the other pair is expected to
        // stay zero.
        SimulatedWall::RoamingWindow placed;
    };
    const Case cases[] = {
        {"two address bytes: the position",
         FrameFormat::Short,
         "F0B3112270 3132A0",
         {QStringLiteral("roam 1:1-2:2 move 49% 50%")},
         {0, 0, 1, 1},
         {49, 50, 0, 0}},
        {"four address bytes: the position",
         FrameFormat::RowCol,
         "F0B3 01010202 70 0000 A0",
         {QStringLiteral("roam 1:1-2:2 move 0% 0%")},
         {0, 0, 1, 1},
         {0, 0, 0, 0}},
        {"two address bytes in format 2 (the input-control OK)",
         FrameFormat::RowCol,
         "F0B3122371 4264A0",
         {QStringLiteral("roam 1:2-2:3 size 66% 100%")},
         {1, 0, 2, 1},
         {0, 0, 66, 100}},
        {"four address bytes in format 0",
         FrameFormat::Short,
         "F0B3 02020303 71 0A0B A0",
         {QStringLiteral("roam 2:2-3:3 size 10% 11%")},
         {1, 1, 2, 2},
         {0, 0, 10, 11}},
        {"between screen frames, with noise before it",
         FrameFormat::Short,
         "FBB1112261 0EAE F001 F0B3112270 6400A0 F0B311",
         {QStringLiteral("frame FB B1 11 22 61 0E AE"), QStringLiteral("other F0 01"),
          QStringLiteral("roam 1:1-2:2 move 100% 0%")},
         {0, 0, 1, 1},
         {100, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SimulatedWall wall(3, 3, c.format);
        // One byte at a time: frames may arrive in any pieces.
        for (char b : hex(c.bytes))
            EXPECT_TRUE(wall.feed(QByteArray(1, b)).isEmpty()) << c.what;
        // Because the log must match exactly, the incomplete bytes at the end of the last case
        // must leave no entry.
        EXPECT_EQ(wall.log(), c.log) << c.what;
        const SimulatedWall::RoamingWindow* w = wall.roamingWindow(c.window);
        // Stops the case before w is dereferenced when no window is found for that selection.
        ASSERT_NE(w, nullptr) << c.what;
        // Compared as tuples so that one failure reports all four fields together.
        EXPECT_EQ(std::tuple(w->x, w->y, w->w, w->h),
                  std::tuple(c.placed.x, c.placed.y, c.placed.w, c.placed.h))
            << c.what;
    }
}

} // namespace
