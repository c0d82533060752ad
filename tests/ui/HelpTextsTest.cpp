// The Manual and the Version History as the player reads them.
#include <QDir>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

#include "Fonts.h"
#include "GameWindows.h"
#include "HelpTextFlow.h"
#include "ManualWindow.h"
#include "ProgramVersion.h"
#include "VersionHistoryWindow.h"

using namespace fizzlebead;

namespace {

// The full width of the stored texts. ExpectLinesFit uses it as the one permitted form of a rule,
// and both text tests compare their heads and last lines with it.
const QString Rule(68, '-');

// Uses EXPECT rather than ASSERT, so one run reports every offending line. The numbers in the
// messages count from 1, while the list counts from 0.
void ExpectLinesFit(const QStringList& lines) {
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 68) << "line " << i + 1;
        // A version header starts with hyphens too, but carries text in square brackets, so the
        // bracket test exempts it from having to equal a full rule.
        if (lines[i].startsWith("--") && !lines[i].contains('[')) {
            EXPECT_EQ(lines[i], Rule) << "line " << i + 1;
        }
    }
}

TEST(ManualText, HasItsSectionsInOrderWithinTheWidth) {
    const QStringList lines = ManualText().split('\n');
    // The count includes empty lines, since split keeps them. It is an ASSERT because the checks
    // below index back from the end of the list.
    ASSERT_EQ(lines.size(), 177);
    ExpectLinesFit(lines);

    const QStringList head = {Rule,
                              "   Fizzlebead Help",
                              Rule,
                              "",
                              "   Contents:",
                              "1. Playing Fizzlebead",
                              "2. Setting Fizzlebead Options",
                              "3. Statistics",
                              "4. The View Menu",
                              "5. Playing with the Keyboard",
                              Rule,
                              ""};
    EXPECT_EQ(lines.mid(0, head.size()), head);
    EXPECT_EQ(lines.last(), Rule);
    // The keys that read the board end the keyboard's section.
    EXPECT_EQ(lines[lines.size() - 11], "");
    EXPECT_TRUE(lines[lines.size() - 10].startsWith("   Keys that read the board at once: R"));

    // Each section opens with its heading and ends with a rule and an empty line.
    const QStringList headings = {"   1. Playing Fizzlebead", "   2. Setting Fizzlebead Options",
                                  "   3. Statistics ", "   4. The View Menu",
                                  "   5. Playing with the Keyboard"};
    // Starts at 11, the index of the empty line that closes the twelve-line head, so the first
    // heading must come after the head.
    int previous = head.size() - 1;
    for (const QString& heading : headings) {
        // indexOf compares whole lines, so the contents entry "1. Playing Fizzlebead", which lacks
        // the three-space indent, is not taken for the heading. The trailing space in the
        // Statistics heading counts for the same reason. A heading that is not found gives -1 and
        // fails the next check.
        const int at = lines.indexOf(heading);
        ASSERT_GT(at, previous) << heading.toStdString();
        // The first heading is skipped here because the rule and empty line above it belong to the
        // head, which has already been compared.
        if (previous != head.size() - 1) {
            EXPECT_EQ(lines[at - 1], "");
            EXPECT_EQ(lines[at - 2], Rule);
        }
        // Moving the mark along makes the next heading prove its order as well as its presence.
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
    for (const QString& line : second) {
        // The indent tells an option (four spaces) from a style (eight). Its length is kept with
        // the name, so a line starting "        - Shifter:" becomes "8:Shifter" and one comparison
        // covers names, order and nesting.
        const QRegularExpressionMatch match =
            QRegularExpression("^( {4}| {8})- ([A-Za-z ]+):").match(line);
        if (match.hasMatch())
            entries << QString::number(match.captured(1).size()) + ":" + match.captured(2);
    }
    EXPECT_EQ(entries,
              (QStringList{"4:Play Sounds", "4:Confirm End Game", "4:Guest Mode", "4:Game Style",
                           "8:Standard", "8:Continuous", "8:Shifter", "8:MegaShift"}));
    EXPECT_FALSE(second.filter(QRegularExpression("^- ")).isEmpty());

    // Without a length, mid runs to the end of the text, so the single match asked of each figure
    // holds for the later sections too.
    const QStringList third = lines.mid(statistics);
    for (const char* figure : {"^- Games:", "^- Average:", "^- High:"})
        EXPECT_EQ(third.filter(QRegularExpression(figure)).size(), 1) << figure;
    EXPECT_FALSE(third.filter("Reset").isEmpty());
}

TEST(VersionHistoryText, ListsTheVersionsNewestFirstWithTheirEntries) {
    const QStringList lines = VersionHistoryText().split('\n');
    ASSERT_EQ(lines.size(), 80);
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

    // The captures are version, day, month and year; the range checks below rely on day coming
    // before month. The year is matched for its form but not read.
    const QRegularExpression header(
        "^-{16}\\[ v(\\d\\.\\d\\d) \\]---\\[(\\d\\d)\\.(\\d\\d)\\.(\\d{4})\\]-{16}$");
    const QRegularExpression entry("^\\[[ARCF]\\] \\S");
    QStringList versions;
    QList<int> entryCounts;
    // Starting after the head keeps legend lines such as "[A] - Added" out of the count, as they
    // match the entry pattern too. It also means that lines[i - 1] exists for every line visited.
    for (int i = head.size(); i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QRegularExpressionMatch match = header.match(line);
        if (match.hasMatch()) {
            versions << match.captured(1);
            EXPECT_GE(match.captured(2).toInt(), 1);
            EXPECT_LE(match.captured(2).toInt(), 31);
            EXPECT_GE(match.captured(3).toInt(), 1);
            EXPECT_LE(match.captured(3).toInt(), 12);
            // Each header opens a new count, which the entries below it raise. An entry therefore
            // needs a header before it, because last() must not be called on an empty list.
            entryCounts << 0;
        } else if (entry.match(line).hasMatch()) {
            ++entryCounts.last();
        } else if (!line.isEmpty() && line != Rule) {
            // A continued entry.
            EXPECT_TRUE(line.startsWith("     ") && line[5] != ' ') << "line " << i + 1;
            // A continuation has to follow an entry or another continuation, so an indented line
            // after an empty line, a rule or a header fails.
            EXPECT_TRUE(entry.match(lines[i - 1]).hasMatch() || lines[i - 1].startsWith("     "))
                << "line " << i + 1;
        }
    }
    // The newest entry is the program's own version.
    EXPECT_EQ(versions, (QStringList{fizzlebead::ProgramVersion, "1.05", "1.04", "1.03", "1.02",
                                     "1.01", "1.00"}));
    // Runs parallel to the versions above: eight entries for the newest, one for 1.00.
    EXPECT_EQ(entryCounts, (QList<int>{8, 2, 3, 3, 3, 7, 1}));

    // What closes each block.
    const int v103 = lines.indexOf(QRegularExpression(".*v1\\.03.*"));
    // indexOf with a regular expression must match the entire line, hence the ".*" at both ends.
    const int v102 = lines.indexOf(QRegularExpression(".*v1\\.02.*"));
    const int v101 = lines.indexOf(QRegularExpression(".*v1\\.01.*"));
    const int v100 = lines.indexOf(QRegularExpression(".*v1\\.00.*"));
    EXPECT_EQ(lines[v103 - 1], "");
    EXPECT_NE(lines[v103 - 2], Rule);
    EXPECT_EQ(lines[v102 - 1], "");
    EXPECT_NE(lines[v102 - 2], Rule);
    EXPECT_EQ(lines[v101 - 1], "");
    EXPECT_NE(lines[v101 - 2], Rule);
    EXPECT_EQ(lines[v100 - 1], "");
    // Of the four headers checked here, v1.00 is the one with a rule above its empty line; the
    // other three must not have one.
    EXPECT_EQ(lines[v100 - 2], Rule);
}

// The words of a text in order, the hyphens of rules and headers left out.
QStringList Words(const QString& text) {
    QStringList words;
    for (QString word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
        // Strips runs of two or more hyphens from a word's ends, so headers compare equal whatever
        // their length. "]---[08.09.2025]----------------" becomes "]---[08.09.2025]": the inner
        // run stays, and so does the single "-" of a list item.
        word.remove(QRegularExpression("^-{2,}|-{2,}$"));
        // A rule is empty by now and drops out, so a rule redrawn at another length leaves the
        // list unchanged.
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

// Holds the function rather than its result, so the text is fetched when a test runs and not while
// globals are being set up.
struct StoredText {
    const char* name;
    QString (*text)();
};
const StoredText HelpTexts[] = {{"Manual", ManualText}, {"Version History", VersionHistoryText}};

TEST(HelpTextFlow, KeepsTheWordsInOrderAndEveryLineWithinTheWidth) {
    const QFontMetrics metrics(UiFont());
    auto measure = [&](const QString& line) { return metrics.horizontalAdvance(line); };
    for (const StoredText& help : HelpTexts) {
        for (int width : {150, 221, 400}) {
            SCOPED_TRACE(std::string(help.name) + " at " + std::to_string(width));
            const QString stored = help.text();
            const QStringList flowed = FlowHelpText(stored, measure, width).split('\n');
            // Joining with line breaks still separates the words, so moved breaks and resized
            // rules do not matter here, but a lost, repeated or split word does.
            EXPECT_EQ(Words(flowed.join('\n')), Words(stored));
            for (const QString& line : flowed) {
                EXPECT_LE(measure(line), width) << line.toStdString();
                // Full width: a rule would not take one hyphen more.
                if (!line.isEmpty() && line.count('-') == line.size()) {
                    // Together with the check above, this pins the rule to the largest number of
                    // hyphens that fits.
                    EXPECT_GT(measure(line + '-'), width);
                }
            }
            // The empty lines between sections stay, and nothing is added.
            EXPECT_EQ(flowed.count(QString()), stored.split('\n').count(QString()));
        }
    }
}

TEST(HelpTextFlow, ParagraphsRejoinAndContinueAtTheirIndent) {
    // Measured in characters, in a box 24 wide; '|' ends a line.
    auto characters = [](const QString& line) { return static_cast<int>(line.size()); };
    struct Case {
        const char* stored;
        const char* shown;
    };
    // In the first Japanese case the line stops at 23 characters. The next one would fill the 24,
    // but the closing mark after it would then begin a line, so both move down. The long word has
    // 35 characters and stays whole on a line of its own, not broken even at its hyphen.
    const Case cases[] = {
        {"   A paragraph begins\nindented and goes on\nat the margin.",
         "   A paragraph begins|indented and goes on at|the margin."},
        {"    - An option that goes on\n      under its text here.",
         "    - An option that|      goes on under its|      text here."},
        {"- Average: the average,\n  with two decimals.",
         "- Average: the average,|  with two decimals."},
        {"[F] A change that goes\n     on by five spaces.",
         "[F] A change that goes|     on by five spaces."},
        {"- A step\n- Another step\n1. A heading\n[A] - Added",
         "- A step|- Another step|1. A heading|[A] - Added"},
        {"   Heading\n\n   Paragraph\n------\nafter a rule",
         "   Heading||   Paragraph|------------------------|after a rule"},
        {"Unbreakable-wordfartoolongforthebox here", "Unbreakable-wordfartoolongforthebox|here"},
        // Chinese and Japanese break between characters, join their lines
        // without a space, and begin no line with a closing mark.
        {"   盤面には5色の玉が並んで\nいます。「元に戻す」で戻せます。",
         "   盤面には5色の玉が並んでいます。「元に戻|す」で戻せます。"},
        {"- 按 Ctrl+Z（撤销）可以撤销上一步的操作。",
         "- 按 Ctrl+Z（撤销）可以撤销上一步的操|  作。"},
        // An opening mark keeps the space written before it.
        {"[A] 「元に戻す」ボタンに名前\n     を付けました。",
         "[A] 「元に戻す」ボタンに名前を付けました。"},
        {"----------------[ v1.03 ]---[08.09.2025]----------------",
         "---[ v1.03 ]---[08.09.2025]---"},
    };
    for (const Case& c : cases) {
        // The header's middle, "[ v1.03 ]---[08.09.2025]", already takes 24 characters. A box of
        // 30 leaves room for three hyphens on each side.
        const int width = QString(c.stored).startsWith("---") ? 30 : 24;
        EXPECT_EQ(FlowHelpText(c.stored, characters, width).replace('\n', '|').toStdString(),
                  c.shown);
    }
}

TEST(HelpTextFlow, TheWindowsShowTheirTextFlowingAtTheBoxWidth) {
    fizzlebead::testing::GameWindows game;
    MainWindow& main = game.start();
    const struct {
        QWidget* window;
        QAction* item;
        QString (*text)();
    } windows[] = {
        {game.windows().manual.get(), main.manualAction(), ManualText},
        {game.windows().versionHistory.get(), main.versionHistoryAction(), VersionHistoryText}};
    for (const auto& w : windows) {
        // The window has to be open before its text is read, since the lines are checked against
        // the width of the box as shown.
        w.item->trigger();
        auto* memo = w.window->findChild<QPlainTextEdit*>("textView");
        ASSERT_NE(memo, nullptr);
        const QFontMetrics metrics(memo->font());
        // The document keeps its margin on both sides of the text, so the room for a line is the
        // viewport less twice that margin.
        const int inside = memo->viewport()->width() - 2 * memo->document()->documentMargin();
        const QStringList lines = memo->toPlainText().split('\n');
        EXPECT_GT(lines.size(), w.text().split('\n').size()) << "narrower than written";
        for (const QString& line : lines)
            EXPECT_LT(metrics.horizontalAdvance(line), inside) << line.toStdString();
        EXPECT_EQ(Words(memo->toPlainText()), Words(w.text()));
        // HasFailure covers the whole test so far, so a failure in the first window also keeps a
        // picture of the second.
        if (::testing::Test::HasFailure()) {
            // The window as drawn, kept for the one who reads the failure.
            QTemporaryDir kept(QDir::tempPath() + "/fizzlebead-memo-XXXXXX");
            // Otherwise the folder would be deleted with its picture at the end of this block,
            // before anyone could open it.
            kept.setAutoRemove(false);
            const QString picture = kept.filePath(w.window->objectName() + ".png");
            if (kept.isValid() && w.window->grab().save(picture))
                std::cerr << "the window as drawn: " << picture.toStdString() << "\n";
        }
        // Closes this window before the next one is opened from the main window's menu.
        QTest::keyClick(memo, Qt::Key_Escape);
    }
}

} // namespace
