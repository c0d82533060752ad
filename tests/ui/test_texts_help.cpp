// The Manual and the Version History as the player reads them.
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "Unit6.h"
#include "Unit7.h"

namespace {

// Both tests compare against this line. Its length equals the width limit in ExpectLinesFit, so
// the two numbers must change together.
const QString Rule(68, '-');

void ExpectLinesFit(const QStringList& lines) {
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 68) << "line " << i + 1;
        // A line opening with two dashes must be a complete rule. Version headers also open with
        // dashes but contain a bracket, which exempts them; list items have a single dash and are
        // not affected.
        if (lines[i].startsWith("--") && !lines[i].contains('[')) {
            EXPECT_EQ(lines[i], Rule) << "line " << i + 1;
        }
    }
}

TEST(ManualText, HasItsSectionsInOrderWithinTheWidth) {
    const QStringList lines = ManualText().split('\n');
    // Stops the test on a wrong count, as the checks below index into the list. A newline at the
    // end of the text would add an empty last element and fail here.
    ASSERT_EQ(lines.size(), 93);
    ExpectLinesFit(lines);

    const QStringList head = {Rule,
                              "   Fizzlebead Help",
                              Rule,
                              "",
                              "   Contents:",
                              "1. Playing Fizzlebead",
                              "2. Setting Fizzlebead Options",
                              "3. Statistics",
                              Rule,
                              ""};
    EXPECT_EQ(lines.mid(0, head.size()), head);
    EXPECT_EQ(lines.last(), Rule);

    // Each section opens with its heading and ends with a rule and an empty line.
    const QStringList headings = {"   1. Playing Fizzlebead", "   2. Setting Fizzlebead Options",
                                  "   3. Statistics "};
    // Starts at the last line of the head, index 9, so the first heading has to come after the
    // contents list.
    int previous = head.size() - 1;
    for (const QString& heading : headings) {
        // Matches a whole line, so the indent tells a heading from its entry in the contents, and
        // the blank after "Statistics" counts. A missing heading gives -1, which the next check
        // rejects.
        const int at = lines.indexOf(heading);
        ASSERT_GT(at, previous) << heading.toStdString();
        // The first heading has no section before it; the rule and empty line that end the head
        // were compared above.
        if (previous != head.size() - 1) {
            EXPECT_EQ(lines[at - 1], "");
            EXPECT_EQ(lines[at - 2], Rule);
        }
        previous = at;
    }

    const int options = lines.indexOf(headings[1]);
    const int statistics = lines.indexOf(headings[2]);
    const QStringList first = lines.mid(lines.indexOf(headings[0]), options - 1);
    EXPECT_EQ(first.filter(QRegularExpression("^   Breaker Bonus\\.")).size(), 1);
    EXPECT_EQ(first.filter(QRegularExpression("^   Undo\\.")).size(), 1);

    // The options, then the styles under Game Style, in this order.
    const QStringList second = lines.mid(options, statistics - options);
    QStringList entries;
    // Records each entry as its indent and name: "    - Play Sounds:" becomes "4:Play Sounds". An
    // indent of 8 marks a style nested under Game Style, so the comparison below checks nesting as
    // well as order.
    for (const QString& line : second) {
        const QRegularExpressionMatch match =
            QRegularExpression("^( {4}| {8})- ([A-Za-z ]+):").match(line);
        if (match.hasMatch())
            entries << QString::number(match.captured(1).size()) + ":" + match.captured(2);
    }
    EXPECT_EQ(entries,
              (QStringList{"4:Play Sounds", "4:Confirm End Game", "4:Guest Mode", "4:Game Style",
                           "8:Standard", "8:Continuous", "8:Shifter", "8:MegaShift"}));
    EXPECT_FALSE(second.filter(QRegularExpression("^- ")).isEmpty());

    const QStringList third = lines.mid(statistics);
    for (const char* figure : {"^- Games:", "^- Average:", "^- High:"})
        EXPECT_EQ(third.filter(QRegularExpression(figure)).size(), 1) << figure;
    // A plain string filters by substring, so the word may stand anywhere in a line.
    EXPECT_FALSE(third.filter("Reset").isEmpty());
}

TEST(VersionHistoryText, ListsTheVersionsNewestFirstWithTheirEntries) {
    const QStringList lines = VersionHistoryText().split('\n');
    ASSERT_EQ(lines.size(), 44);
    ExpectLinesFit(lines);
    const QStringList head = {Rule,
                              "   Fizzlebead Version History",
                              Rule,
                              "",
                              "   Description of the symbols:",
                              "[A] - Added",
                              "[R] - Removed",
                              "[C] - Changed",
                              "[F] - Fixed",
                              Rule,
                              ""};
    EXPECT_EQ(lines.mid(0, head.size()), head);
    EXPECT_EQ(lines.last(), Rule);

    // Captures the version, day, month and year in that order. The loop checks the ranges of day
    // and month only.
    const QRegularExpression header(
        "^-{16}\\[ v(\\d\\.\\d\\d) \\]---\\[(\\d\\d)\\.(\\d\\d)\\.(\\d{4})\\]-{16}$");
    const QRegularExpression entry("^\\[[ARCF]\\] \\S");
    QStringList versions;
    QList<int> entryCounts;
    // Starting past the head matters: the legend line "[A] - Added" also matches the entry pattern
    // and would be counted before any header had opened a counter.
    for (int i = head.size(); i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QRegularExpressionMatch match = header.match(line);
        if (match.hasMatch()) {
            versions << match.captured(1);
            EXPECT_GE(match.captured(2).toInt(), 1);
            EXPECT_LE(match.captured(2).toInt(), 31);
            EXPECT_GE(match.captured(3).toInt(), 1);
            EXPECT_LE(match.captured(3).toInt(), 12);
            // Each header opens a counter at zero, and the entries below it raise the last one, so
            // the counts line up with the versions.
            entryCounts << 0;
        } else if (entry.match(line).hasMatch()) {
            ++entryCounts.last();
        } else if (!line.isEmpty() && line != Rule) {
            // A continued entry.
            EXPECT_TRUE(line.startsWith("     ") && line[5] != ' ') << "line " << i + 1;
            // Continued text must follow an entry or another continued line, so it cannot stand
            // directly after a header, a rule or an empty line.
            EXPECT_TRUE(entry.match(lines[i - 1]).hasMatch() || lines[i - 1].startsWith("     "))
                << "line " << i + 1;
        }
    }
    EXPECT_EQ(versions, (QStringList{"1.03", "1.02", "1.01", "1.00"}));
    EXPECT_EQ(entryCounts, (QList<int>{3, 3, 7, 1}));

    // What closes each block.
    const int v102 = lines.indexOf(QRegularExpression(".*v1\\.02.*"));
    // Searching a string list by pattern requires the whole line to match, hence the wildcards at
    // both ends.
    const int v101 = lines.indexOf(QRegularExpression(".*v1\\.01.*"));
    const int v100 = lines.indexOf(QRegularExpression(".*v1\\.00.*"));
    // The blocks of 1.03 and 1.02 end with an empty line alone, while 1.01 has a rule before it.
    EXPECT_EQ(lines[v102 - 1], "");
    EXPECT_NE(lines[v102 - 2], Rule);
    EXPECT_EQ(lines[v101 - 1], "");
    EXPECT_NE(lines[v101 - 2], Rule);
    EXPECT_EQ(lines[v100 - 1], "");
    EXPECT_EQ(lines[v100 - 2], Rule);
}

} // namespace
