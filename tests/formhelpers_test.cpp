/*
 * Checks the helpers for contrast, window placement and the application title against tables of
 * worked cases. Each test loops over its table with EXPECT macros, which do not stop at a failure,
 * so one run reports every wrong row. The row's description or input is printed with a failure to
 * tell the rows apart.
 */
#include "contrast.h"
#include "placement.h"
#include "tapplication.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Contrast, RatiosAreThoseOfWcag)
{
    struct Case {
        QColor a;
        QColor b;
        double ratio;
    };
    // A ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: 1.05 / 0.05 = 21 for
    // white and black, and 0.9778 / 0.05 = 19.56 for yellow on black. The first two rows swap the
    // colours to show that their order does not matter.
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(255, 255, 0), Qt::black, 19.56},
        {QColor(255, 255, 0), Qt::white, 1.07},
        {QColor(119, 119, 119), Qt::white, 4.48},
        {QColor(0, 0, 255), QColor(255, 255, 0), 8.0},
        {QColor(30, 30, 30), QColor(30, 30, 30), 1.0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(Contrast::ratio(c.a, c.b), c.ratio, 0.01)
            << c.a.name().toStdString() << " " << c.b.name().toStdString();
}

TEST(Contrast, InkKeepsTheSystemColourOnlyWhereItIsReadable)
{
    struct Case {
        const char *what;
        QColor background;
        QColor systemInk;
        QColor ink;
    };
    const QColor yellow(255, 255, 0);
    // The system's ink has to survive unchanged where it reads well, not merely be replaced by
    // something readable: the dark grey stays dark grey. Black on navy reaches only about 1.3,
    // white about 16, so there the ink turns white.
    const Case cases[] = {
        {"black on yellow stays", yellow, Qt::black, Qt::black},
        {"dark grey on yellow stays", yellow, QColor(89, 89, 89), QColor(89, 89, 89)},
        {"near white on yellow turns black", yellow, QColor(238, 238, 238), Qt::black},
        {"mid grey just short of 4.5 turns black", yellow, QColor(128, 128, 128), Qt::black},
        {"black on navy turns white", QColor(0, 0, 128), Qt::black, Qt::white},
        {"white on navy stays", QColor(0, 0, 128), Qt::white, Qt::white},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Contrast::readableInk(c.background, c.systemInk), c.ink) << c.what;
}

TEST(Placement, MovesTheFrameOnlyAsFarAsTheAreaNeeds)
{
    struct Case {
        const char *what;
        QRect area;
        QPoint place;
    };
    // The frame's right edge is at 267 + 1142 = 1409 and its bottom at 117 + 890 = 1007. An area
    // 1366 wide moves it left to 1366 - 1142 = 224. Where the area is too small, its top left
    // corner wins: with a panel of 40 at the top, 900 - 890 = 10 would lie under the panel, so y
    // is 40.
    const QRect frame(267, 117, 1142, 890);
    const Case cases[] = {
        {"a screen that holds it", {0, 0, 1600, 1200}, {267, 117}},
        {"exactly big enough", {0, 0, 1409, 1007}, {267, 117}},
        {"a laptop screen", {0, 0, 1366, 768}, {224, 0}},
        {"only too narrow", {0, 0, 1280, 1024}, {138, 117}},
        {"only too short", {0, 0, 1440, 900}, {267, 10}},
        {"narrower and shorter than the window", {0, 0, 1024, 600}, {0, 0}},
        {"a panel at the top", {0, 40, 1440, 860}, {267, 40}},
        {"a panel at the bottom", {0, 0, 1440, 960}, {267, 70}},
        {"a panel at the left", {300, 0, 1300, 1200}, {300, 117}},
        {"a second screen to the right", {1600, 0, 1600, 1200}, {1600, 117}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(placeInside(frame, c.area), c.place);
    }
}

TEST(Placement, SizesSpanWholeDevicePixelsAtACompositorsScale)
{
    struct Case {
        const char *what;
        qreal ratio;
        QSize size;
        QSize whole;
    };
    // A size is taken down to a multiple of the scale's denominator: 1.25 is 5/4, so 1142 becomes
    // 1140, which is 1425 device pixels. The last scale is 121/120, where 241 becomes 240, or 242
    // device pixels.
    const Case cases[] = {
        {"a whole scale keeps any size", 1.0, {1142, 890}, {1142, 890}},
        {"so does twice", 2.0, {1141, 889}, {1141, 889}},
        {"five quarters take multiples of 4", 1.25, {1142, 890}, {1140, 888}},
        {"which they keep", 1.25, {1140, 888}, {1140, 888}},
        {"three halves keep even sizes", 1.5, {1142, 890}, {1142, 890}},
        {"and take odd ones down", 1.5, {1141, 889}, {1140, 888}},
        {"seven quarters take multiples of 4", 1.75, {1143, 891}, {1140, 888}},
        {"five halves take even sizes", 2.5, {1141, 889}, {1140, 888}},
        {"the finest scale takes multiples of 120", 1.0 + 1.0 / 120, {241, 240}, {240, 240}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QSize whole = wholeDevicePixels(c.size, c.ratio);
        EXPECT_EQ(whole, c.whole);
        // Checks the property itself, apart from the table, so that a wrong expected size in a row
        // would fail here as well.
        EXPECT_DOUBLE_EQ(whole.width() * c.ratio, std::round(whole.width() * c.ratio));
        EXPECT_DOUBLE_EQ(whole.height() * c.ratio, std::round(whole.height() * c.ratio));
    }
}

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstDotWithTheRestInLowerCase)
{
    struct Case {
        const char *argv0;
        const char *title;
    };
    // Both kinds of slash end the directory part. The first letter keeps its case, so KUBOLAN
    // gives Kubolan while kubolan stays as it is.
    const Case cases[] = {
        {"Kubolan.exe", "Kubolan"}, {"C:\\Programme\\Kubolan\\Kubolan.exe", "Kubolan"},
        {"KUBOLAN.EXE", "Kubolan"}, {"/usr/bin/kubolan", "kubolan"},
        {"./my.Tool.exe", "my"},    {"Program1", "Program1"},
    };
    for (const auto &c : cases) {
        char *argv[] = {const_cast<char *>(c.argv0), nullptr};
        EXPECT_EQ(TApplication(1, argv).title().toStdString(), c.title) << c.argv0;
    }
}
