// The game in each of its languages: every text translated, every text
// fitting its control, and English as it always was.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "Announcements.h"
#include "BoardText.h"
#include "GameDriver.h"
#include "GameLanguage.h"
#include "GameWindows.h"
#include "HelpTextFlow.h"
#include "ManualWindow.h"
#include "ProgramVersion.h"
#include "TextFit.h"
#include "Texts.h"
#include "Translations.h"
#include "VersionHistoryWindow.h"

namespace fizzlebead::testing {
namespace {

// Words that read the same in a language as in English.
const QStringList SameInEveryLanguage = {"Fizzlebead",
                                         "OK",
                                         "Standard",
                                         "&Options",
                                         "Options",
                                         "&Help",
                                         "Score:",
                                         "&No",
                                         "Error",
                                         "Record",
                                         "Manual",
                                         "Gastmodus",
                                         QStringLiteral("Version: ") + fizzlebead::ProgramVersion,
                                         "Fizzlebead - Manual"};

QList<QWidget*> SecondaryWindows(FizzlebeadWindows& w) {
    return {w.statistics.get(), w.options.get(),        w.gameOver.get(),   w.about.get(),
            w.manual.get(),     w.versionHistory.get(), w.boardNumber.get()};
}

QString Key(QWidget* window, QWidget* control) {
    return window->metaObject()->className() + QStringLiteral(".") + control->objectName();
}

// What the player reads in the windows and the menus, by the control that
// shows it, and which controls overlap as the windows are laid out.
struct Look {
    std::map<QString, QString> texts;
    std::set<std::pair<QString, QString>> overlaps;
};

Look LookAt(FizzlebeadWindows& w) {
    Look look;
    QList<QWidget*> windows = SecondaryWindows(w);
    windows.prepend(w.mainWindow.get());
    for (QWidget* window : windows) {
        look.texts[Key(window, window) + "title"] = window->windowTitle();
        for (QLabel* label : window->findChildren<QLabel*>())
            look.texts[Key(window, label)] = label->text();
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            look.texts[Key(window, button)] = button->text();
        for (QComboBox* list : window->findChildren<QComboBox*>())
            for (int item = 0; item < list->count(); ++item)
                look.texts[Key(window, list) + QString::number(item)] = list->itemText(item);
        for (QPlainTextEdit* text : window->findChildren<QPlainTextEdit*>())
            look.texts[Key(window, text)] = text->toPlainText();
        const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* a : controls)
            for (QWidget* b : controls)
                if (a != b && a->geometry().intersects(b->geometry()))
                    look.overlaps.insert({Key(window, a), Key(window, b)});
    }
    const QList<QAction*> menus = w.mainWindow->menuBar()->actions();
    for (int m = 0; m < menus.size(); ++m) {
        look.texts[QString("menu%1").arg(m)] = menus[m]->text();
        const QList<QAction*> items = menus[m]->menu()->actions();
        for (int i = 0; i < items.size(); ++i)
            look.texts[QString("menu%1.%2").arg(m).arg(i)] = items[i]->text();
    }
    return look;
}

// Texts with a letter in them; figures and empty cells are the same in
// every language.
bool HasWords(const QString& text) {
    return text.contains(QRegularExpression(QStringLiteral("\\p{L}")));
}

class Translations : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { LoadTranslations(QString()); }
};

TEST(TranslationChoice, FollowsThePlayersLanguagesInOrder) {
    const std::pair<QStringList, QString> cases[] = {
        {{"de-DE"}, "de"},
        {{"de-AT", "en-US"}, "de"},
        {{"en-US", "de-DE"}, ""}, // English first: English
        {{"C"}, ""},
        {{"sv-SE", "fr-CA"}, "fr"}, // no Swedish: the next language
        {{"sv-SE"}, ""},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT"}, "pt_BR"},
        {{"zh-Hans-CN"}, "zh_CN"},
        {{"zh-CN"}, "zh_CN"},
        {{"zh-Hant-TW", "ja-JP"}, "ja"}, // Traditional Chinese readers: not Simplified
        {{"zh-TW"}, ""},
        {{}, ""},
    };
    for (const auto& [languages, expected] : cases)
        EXPECT_EQ(ChooseLanguage(languages), expected) << languages.join(",").toStdString();
}

// The player's languages as the environment gives them: LANGUAGE first, then
// LC_ALL, LC_MESSAGES and LANG, each one the game has no translation for
// skipped.
TEST(TranslationChoice, TakesTheFirstTranslatedLanguageOfTheEnvironment) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"fr", nullptr, nullptr, "de_DE.UTF-8", "fr"},
        {"xx:fr", nullptr, nullptr, nullptr, "fr"},
        {"sv", nullptr, nullptr, "de_DE.UTF-8", "de"},
        {"zh_TW", nullptr, nullptr, "ja_JP.UTF-8", "ja"},
        {"C:fr", nullptr, nullptr, nullptr, "fr"},
        {"sv:C:pt_PT", nullptr, nullptr, nullptr, "pt_BR"},
        {"en_GB:fr", nullptr, nullptr, nullptr, ""},
        {"", nullptr, nullptr, "pl_PL.UTF-8", "pl"},
        {nullptr, "it_IT.UTF-8", "nl_NL", "de_DE", "it"},
        {nullptr, nullptr, "nl_NL@euro", "de_DE", "nl"},
        {nullptr, "C.UTF-8", nullptr, "ru_RU.KOI8-R", "ru"},
        {nullptr, nullptr, nullptr, "C", ""},
        {"zh_CN.GB2312", nullptr, nullptr, nullptr, "zh_CN"},
        {nullptr, nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language ? c.language : "-") + " " + (c.lcAll ? c.lcAll : "-") +
                     " " + (c.lcMessages ? c.lcMessages : "-") + " " + (c.lang ? c.lang : "-"));
        EXPECT_EQ(ChooseLanguage(PlayersLanguages(c.language, c.lcAll, c.lcMessages, c.lang)),
                  c.expected);
    }
    // A list of thousands of entries is read once, each entry once.
    QByteArray many;
    for (int i = 0; i < 30000; ++i)
        many += "x" + QByteArray::number(i % 100) + ":";
    const QStringList languages = PlayersLanguages(many + "ja", nullptr, nullptr, "de_DE");
    EXPECT_EQ(languages.size(), 102);
    EXPECT_EQ(ChooseLanguage(languages), "ja");
}

TEST_P(Translations, EveryTextIsTranslatedAndFits) {
    const QString language = QString::fromLatin1(GetParam());
    Look english;
    {
        GameWindows game;
        game.start();
        english = LookAt(game.windows());
    }
    ASSERT_TRUE(LoadTranslations(language));
    GameWindows game;
    MainWindow& main = game.start();
    FizzlebeadWindows& w = game.windows();
    // The widest figures the windows can show.
    for (const int32_t style : EveryStyle()) {
        Edit(main, [&](GameState& s) {
            s.statistics[style].gamesPlayed = 99999;
            s.statistics[style].averageScore = 999999;
            s.statistics[style].highScore = 6553500;
        });
    }
    main.statisticsAction()->trigger();
    w.statistics->close();

    const Look translated = LookAt(w);
    ASSERT_EQ(translated.texts.size(), english.texts.size());
    for (const auto& [key, text] : translated.texts) {
        const QString& before = english.texts.at(key);
        if (HasWords(before) && !SameInEveryLanguage.contains(before)) {
            EXPECT_NE(text.toStdString(), before.toStdString()) << key.toStdString();
        }
    }
    // Controls that the English layout keeps apart stay apart.
    for (const auto& overlap : translated.overlaps)
        EXPECT_TRUE(english.overlaps.count(overlap))
            << overlap.first.toStdString() << " overlaps " << overlap.second.toStdString();

    for (QWidget* window : SecondaryWindows(w)) {
        const std::string name = window->windowTitle().toStdString();
        ExpectNoTextCut(window, name);
        // A control that shows lies inside its window; a hidden one (the
        // Game Over window's par line in a game without a number) may not.
        for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(control->isHidden() || window->rect().contains(control->geometry()))
                << name << " " << control->objectName().toStdString();
        EXPECT_LE(window->width(), 1024) << name;
        EXPECT_LE(window->height(), 768) << name;
    }
}

// The menu bar keeps its titles on one line, and the status panel shows the
// score caption, the largest score and the longest style name side by side.
TEST_P(Translations, TheMainWindowFitsItsTexts) {
    ASSERT_TRUE(LoadTranslations(QString::fromLatin1(GetParam())));
    GameWindows game;
    MainWindow& main = game.start();
    for (QAction* menu : main.menuBar()->actions()) {
        const QRect title = main.menuBar()->actionGeometry(menu);
        EXPECT_EQ(title.y(), 0) << menu->text().toStdString();
        EXPECT_TRUE(main.menuBar()->rect().contains(title))
            << menu->text().toStdString() << " " << title.x() << "," << title.y() << " "
            << title.width() << "x" << title.height();
    }
    const std::pair<int32_t, bool> longestStyle[] = {{Standard, false},
                                                     {Continuous, false},
                                                     {Shifter, false},
                                                     {MegaShift, false},
                                                     {MegaShift, true}};
    for (const auto& [style, atStartUp] : longestStyle) {
        main.scoreLabel()->setText("99999");
        main.scoreLabel()->adjustSize();
        main.styleLabel()->setText(QString::fromStdString(StyleName(style, atStartUp)));
        main.styleLabel()->adjustSize();
        main.PlaceStatusTexts();
        const std::string name = main.styleLabel()->text().toStdString();
        QLabel* const labels[] = {main.scoreCaption(), main.scoreLabel(), main.styleLabel()};
        for (QLabel* label : labels) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << name;
            EXPECT_TRUE(main.statusPanel()->contentsRect().contains(label->geometry()))
                << name << " " << label->objectName().toStdString();
        }
        EXPECT_LE(main.scoreCaption()->geometry().right(), main.scoreLabel()->x()) << name;
        EXPECT_LE(main.scoreLabel()->geometry().right(), main.styleLabel()->x()) << name;
    }
}

// Qt's own texts follow the game's language where Debian's Qt translations
// are installed: the standard boxes' buttons match the game's.
TEST(TranslatedRules, QtsOwnTextsFollow) {
    ASSERT_TRUE(LoadTranslations("de"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    ASSERT_TRUE(LoadTranslations(QString()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

// The rules' texts come in the language too: the screen reader's sentences
// with the language's plural forms, a colour inside a sentence and a colour
// standing alone, the style names and the decimal mark.
TEST(TranslatedRules, SentencesNamesAndFigures) {
    GameDriver driver(std::make_unique<FixedRandom>(0));
    driver.Load(MakeGame(Standard, {"C.........R", "CCCC......R"}));
    driver.Release({2, 12});
    GameState highlighted = driver.State();
    highlighted.position.score = 14099;
    driver.Load(highlighted);
    const GameState before = driver.State();
    driver.Release({2, 12});
    const GameState burst = driver.State();
    GameState state = before;
    const Outcome burstOutcome{Happening::Burst, {2, 12}, Cell{11, 12}};
    state.game.style = Continuous;
    state.position.preview = ColumnFromText("YRB");
    state.position.previewCount = 3;
    const struct {
        const char* language;
        const char* selection;
        const char* burst;
        const char* bar;
        const char* style;
        const char* average;
    } cases[] = {
        {"de", "5 magentafarbene Kugeln, 20 Punkte",
         "5 magentafarbene zerplatzt, 20 Punkte. Punktestand 160. Jetzt rot",
         "Nächste Spalte, von oben nach unten: gelb, rot, blau", "Endlos", "12,05"},
        {"pl", "5 kulek, kolor purpurowy, 20 punktów",
         "Zbito 5 kulek, kolor purpurowy, 20 punktów. Wynik 160. Teraz czerwony",
         "Następna kolumna, od góry do dołu: żółty, czerwony, niebieski", "Ciągły", "12,05"},
        {"ja", "マゼンタの玉 5 個、20 点", "マゼンタの玉を 5 個割って 20 点。スコア 160。今は赤",
         "次の列、上から下へ: 黄色、赤、青", "エンドレス", "12.05"},
        {"", "5 magenta balls, 20 points", "Burst 5 magenta, 20 points. Score 160. Now red",
         "Next column, top to bottom: yellow, red, blue", "Continuous", "12.05"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(LoadTranslations(QString::fromLatin1(c.language)));
        EXPECT_EQ(SelectionSentence(state), c.selection) << c.language;
        EXPECT_EQ(OutcomeSentence(before, burst, burstOutcome), c.burst) << c.language;
        EXPECT_EQ(BarColumnSentence(state), c.bar) << c.language;
        EXPECT_EQ(StyleName(Continuous, false), c.style) << c.language;
        EXPECT_EQ(AverageText(1205, true), c.average) << c.language;
    }
}

// The Manual and the Version History flow within their boxes, Chinese and
// Japanese broken between characters.
TEST_P(Translations, TheHelpTextsFlowWithinTheirBoxes) {
    ASSERT_TRUE(LoadTranslations(QString::fromLatin1(GetParam())));
    GameWindows game;
    MainWindow& main = game.start();
    const std::pair<QAction*, QWidget*> windows[] = {
        {main.manualAction(), game.windows().manual.get()},
        {main.versionHistoryAction(), game.windows().versionHistory.get()}};
    for (const auto& [item, window] : windows) {
        item->trigger();
        auto* memo = window->findChild<QPlainTextEdit*>("textView");
        const int inside = memo->viewport()->width() - 2 * memo->document()->documentMargin();
        for (const QString& line : memo->toPlainText().split('\n'))
            EXPECT_LT(memo->fontMetrics().horizontalAdvance(line), inside) << line.toStdString();
        window->close();
    }
}

// Each heading, paragraph and entry of the Manual and the Version History is
// translated on its own. Put together, a language's text has the English
// one's pieces in the same order, each opening and continuing at the same
// indent, between the same rules and headers: it flows as the English does.
TEST_P(Translations, TheHelpTextsKeepTheEnglishPieces) {
    // Each piece on a line of its own, shown by its indent and opening.
    auto shapes = [](const QString& text) {
        auto characters = [](const QString& line) { return static_cast<int>(line.size()); };
        const QRegularExpression opening("^ *(- |\\[[A-Z]\\] |\\d+\\. )?");
        QStringList shapes;
        for (QString line : FlowHelpText(text, characters, 4000).split('\n')) {
            // Rules and headers by what is between their hyphens.
            if (line.startsWith("--"))
                shapes << "--" + line.remove(QRegularExpression("^-+|-+$")) + "--";
            else
                shapes << "'" + opening.match(line).captured(0) + "'";
        }
        return shapes.join('\n').toStdString();
    };
    const std::pair<QString (*)(), QString> texts[] = {{ManualText, ManualText()},
                                                       {VersionHistoryText, VersionHistoryText()}};
    ASSERT_TRUE(LoadTranslations(QString::fromLatin1(GetParam())));
    for (const auto& [text, english] : texts) {
        EXPECT_NE(text(), english);
        EXPECT_EQ(shapes(text()), shapes(english));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Translations,
                         ::testing::Values("de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja",
                                           "zh_CN"));

} // namespace
} // namespace fizzlebead::testing
