<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Fizzlebead - About</source>
        <translation>Fizzlebead – Info</translation>
    </message>
    <message>
        <source>Fizzlebead</source>
        <translation>Fizzlebead</translation>
    </message>
    <message>
        <source>by the Fizzlebead developers</source>
        <translation>von den Fizzlebead-Entwicklern</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>   Fizzlebead grew out of the classic puzzle of bursting blocks of like-coloured pieces.</source>
        <translation>   Fizzlebead ist aus dem klassischen Rätselspiel entstanden, in dem Blöcke gleichfarbiger Steine zerplatzen.</translation>
    </message>
    <message>
        <source>   Written by the Fizzlebead developers. Version 1.00 was first made in January 2025; later changes are listed in the Version History.</source>
        <translation>   Geschrieben von den Fizzlebead-Entwicklern. Version 1.00 entstand im Januar 2025; spätere Änderungen stehen in der Versionsgeschichte.</translation>
    </message>
    <message>
        <source>   Fizzlebead may be copied and shared freely. Whoever changes its files must say so and must not pass the result on as the original game.</source>
        <translation>   Fizzlebead darf frei kopiert und weitergegeben werden. Wer seine Dateien ändert, muss das angeben und darf das Ergebnis nicht als das ursprüngliche Spiel weitergeben.</translation>
    </message>
    <message>
        <source>   The rules were settled over many test games so that patience pays: one large block brings far more points than several small ones.</source>
        <translation>   Die Regeln wurden in vielen Testspielen so festgelegt, dass sich Geduld lohnt: Ein großer Block bringt weit mehr Punkte als mehrere kleine.</translation>
    </message>
    <message>
        <source>   Suggestions and error reports are welcome in the project&apos;s issue tracker.</source>
        <translation>   Vorschläge und Fehlerberichte sind im Issue-Tracker des Projekts willkommen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message numerus="yes">
        <source>%n %1 balls</source>
        <translation>
            <numerusform>%n %1 Kugel</numerusform>
            <numerusform>%n %1 Kugeln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the colours of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>Jetzt %1</translation>
    </message>
    <message>
        <source>%1, highlighted</source>
        <translation>%1, hervorgehoben</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <translation>Punktestand %1, %2</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punktestand %1</translation>
    </message>
    <message>
        <source>Block of %1</source>
        <translation>Block: %1</translation>
    </message>
    <message>
        <source>Single %1 ball, no block</source>
        <translation>Einzelne %1 Kugel, kein Block</translation>
    </message>
    <message>
        <source>Empty cell, no ball</source>
        <translation>Leeres Feld, keine Kugel</translation>
    </message>
    <message>
        <source>Highlight removed</source>
        <translation>Hervorhebung aufgehoben</translation>
    </message>
    <message numerus="yes">
        <source>Burst %n %1, %2</source>
        <translation>
            <numerusform>%n %1 zerplatzt, %2</numerusform>
            <numerusform>%n %1 zerplatzt, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Edge of the board</source>
        <translation>Rand des Spielfelds</translation>
    </message>
    <message>
        <source>New game, %1</source>
        <translation>Neues Spiel, %1</translation>
    </message>
    <message>
        <source>Next column empty</source>
        <translation>Nächste Spalte leer</translation>
    </message>
    <message>
        <source>Board cleared</source>
        <translation>Spielfeld geräumt</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>Kein Block mehr</translation>
    </message>
    <message>
        <source>Balls left: %1, breaker bonus %2, total %3</source>
        <translation>Kugeln übrig: %1, Abräumbonus %2, Summe %3</translation>
    </message>
    <message numerus="yes">
        <source>Hint: %n %1 at column %2, row %3</source>
        <translation>
            <numerusform>Tipp: %n %1 Kugel in Spalte %2, Zeile %3</numerusform>
            <numerusform>Tipp: %n %1 Kugeln in Spalte %2, Zeile %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>a cell: its colour, its column, its row</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Next column, top to bottom: %1</source>
        <translation>Nächste Spalte, von oben nach unten: %1</translation>
    </message>
    <message>
        <source>Guest game, not counted</source>
        <translation>Gastspiel, wird nicht gezählt</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
</context>
<context>
    <name>BoardNumberDialog</name>
    <message>
        <source>Board Number</source>
        <translation>Spielfeldnummer</translation>
    </message>
    <message>
        <source>This board:</source>
        <translation>Dieses Spielfeld:</translation>
    </message>
    <message>
        <source>This game was saved before boards had numbers.</source>
        <translation>Dieses Spiel wurde gespeichert, bevor Spielfelder Nummern hatten.</translation>
    </message>
    <message>
        <source>Play board &amp;number:</source>
        <translation>&amp;Nummer spielen:</translation>
    </message>
    <message>
        <source>Number of the board to play</source>
        <translation>Nummer des Spielfelds, das du spielen willst</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
</context>
<context>
    <name>BoardReadings</name>
    <message>
        <source>%1 %2</source>
        <comment>a run of balls: how many, their colour</comment>
        <translation>%1× %2</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 at column %2, row %3</source>
        <translation>
            <numerusform>%n %1 Kugel in Spalte %2, Zeile %3</numerusform>
            <numerusform>%n %1 Kugeln in Spalte %2, Zeile %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Column %1, top to bottom: %2</source>
        <translation>Spalte %1, von oben nach unten: %2</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>Kein Block mehr</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the blocks of a list</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Blocks: %1, best first: %2</source>
        <translation>Blöcke: %1, die besten zuerst: %2</translation>
    </message>
    <message>
        <source>Balls left: %1, blocks: %2</source>
        <translation>Kugeln übrig: %1, Blöcke: %2</translation>
    </message>
    <message>
        <source>Clear %1 more for the bonus</source>
        <translation>Für den Bonus noch %1 abräumen</translation>
    </message>
    <message>
        <source>Bonus now %1 points</source>
        <translation>Bonus jetzt %1 Punkte</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 von %2: %3</translation>
    </message>
    <message>
        <source>No %1 ball</source>
        <translation>Keine %1 Kugel</translation>
    </message>
</context>
<context>
    <name>ColourInSentence</name>
    <message>
        <source>blue</source>
        <translation>blaue</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magentafarbene</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grüne</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rote</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelbe</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>ColourWord</name>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>High Score!</source>
        <translation>Neuer Bestwert!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
</context>
<context>
    <name>GameOverDialog</name>
    <message>
        <source>Game Over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <source>Game Score:</source>
        <translation>Spielpunkte:</translation>
    </message>
    <message>
        <source>Breaker Bonus:</source>
        <translation>Abräumbonus:</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>Gesamtpunkte:</translation>
    </message>
    <message>
        <source>Average Score:</source>
        <translation>Durchschnitt:</translation>
    </message>
    <message>
        <source>Games Played:</source>
        <translation>Gespielte Spiele:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Board %1: par not known yet</source>
        <translation>Spielfeld %1: Par noch nicht bekannt</translation>
    </message>
    <message>
        <source>Board %1: par so far %2</source>
        <translation>Spielfeld %1: Par bisher %2</translation>
    </message>
    <message>
        <source>Board %1: par %2</source>
        <translation>Spielfeld %1: Par %2</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>   Fizzlebead Help</source>
        <translation>   Fizzlebead-Hilfe</translation>
    </message>
    <message>
        <source>   Contents:</source>
        <translation>   Inhalt:</translation>
    </message>
    <message>
        <source>1. Playing Fizzlebead</source>
        <translation>1. Fizzlebead spielen</translation>
    </message>
    <message>
        <source>2. Setting Fizzlebead Options</source>
        <translation>2. Optionen von Fizzlebead einstellen</translation>
    </message>
    <message>
        <source>3. Statistics</source>
        <translation>3. Statistik</translation>
    </message>
    <message>
        <source>4. The View Menu</source>
        <translation>4. Das Menü Ansicht</translation>
    </message>
    <message>
        <source>5. Playing with the Keyboard</source>
        <translation>5. Mit der Tastatur spielen</translation>
    </message>
    <message>
        <source>   1. Playing Fizzlebead</source>
        <translation>   1. Fizzlebead spielen</translation>
    </message>
    <message>
        <source>   The board holds fizzlebeads of five colours, 11 columns wide and
12 rows high. Your aim is to line up fizzlebeads of the same colour
into large blocks before you burst them: the more fizzlebeads a
block holds, the more points it brings. A block of n fizzlebeads is
worth n x (n - 1) points, so one block of ten (90 points) beats five
blocks of two (10 points in all). Plan ahead: bursting a small block
first can join two parts of a larger block.</source>
        <translation>   Auf dem Spielfeld liegen Kugeln in fünf Farben, 11 Spalten breit
und 12 Zeilen hoch. Dein Ziel ist es, Kugeln gleicher Farbe zu
großen Blöcken zusammenzubringen, bevor du sie zerplatzen lässt: Je
mehr Kugeln ein Block hat, desto mehr Punkte bringt er. Ein Block
aus n Kugeln ist n x (n - 1) Punkte wert, ein Block aus zehn (90
Punkte) schlägt also fünf Blöcke aus zwei (zusammen 10 Punkte).
Plane voraus: Lässt du zuerst einen kleinen Block zerplatzen, können
sich zwei Teile eines größeren Blocks verbinden.</translation>
    </message>
    <message>
        <source>   To burst a block, a fizzlebead must touch at least one other of
its colour to its left or right, above or below it. The first click
highlights the whole block that it belongs to, and a new fizzlebead
pops up beside it showing the points that the block would bring. A
second click on the highlighted block bursts it: the fizzlebeads
above fall down and the board closes up. A click anywhere else only
cancels the highlight. With Display Bursts ticked in the Options
window you see the block break before it disappears. The game ends
when no two touching fizzlebeads share a colour.</source>
        <translation>   Damit ein Block zerplatzen kann, muss eine Kugel mindestens eine
andere ihrer Farbe links oder rechts, über oder unter sich berühren.
Der erste Klick hebt den ganzen Block hervor, zu dem sie gehört, und
daneben erscheint eine neue Kugel mit den Punkten, die der Block
bringen würde. Ein zweiter Klick auf den hervorgehobenen Block lässt
ihn zerplatzen: Die Kugeln darüber fallen nach unten, und das
Spielfeld rückt zusammen. Ein Klick an eine andere Stelle hebt nur
die Hervorhebung auf. Ist im Fenster Optionen „Zerplatzen zeigen“
angekreuzt, siehst du den Block zerbrechen, bevor er verschwindet.
Das Spiel endet, wenn keine zwei benachbarten Kugeln mehr die
gleiche Farbe haben.</translation>
    </message>
    <message>
        <source>   Breaker Bonus. Leave fewer than 5 unburst fizzlebeads on the
board and you earn more points at the end of the game: 100 points
for a cleared board, and 80, 60, 40 or 20 points for 1, 2, 3 or 4
fizzlebeads left. The bonus is added to the game&apos;s total in the Game
Over window, and the total is what the statistics count.</source>
        <translation>   Abräumbonus. Bleiben weniger als 5 Kugeln auf dem Spielfeld
übrig, bekommst du am Ende des Spiels zusätzliche Punkte: 100 Punkte
für ein leeres Spielfeld und 80, 60, 40 oder 20 Punkte für 1, 2, 3
oder 4 übrige Kugeln. Der Bonus wird im Fenster „Spiel vorbei!“ zur
Summe des Spiels addiert, und diese Summe zählt für die Statistik.</translation>
    </message>
    <message>
        <source>   Undo. The last move can be taken back with the Undo button beside
the score, or with Undo in the Options menu (Ctrl+Z). Undo takes
back the points too and, in Continuous and MegaShift, the new
columns. Only one move can be taken back, and not once the game has
ended.</source>
        <translation>   Rückgängig. Der letzte Zug lässt sich mit dem Knopf Rückgängig
neben dem Punktestand oder mit Rückgängig im Menü Optionen (Strg+Z)
zurücknehmen. Dabei werden auch die Punkte und in Endlos und
Megaschieber die neuen Spalten zurückgenommen. Nur ein Zug kann
zurückgenommen werden, und nicht mehr, wenn das Spiel zu Ende ist.</translation>
    </message>
    <message>
        <source>   Hint. Choose Hint in the Game menu (or press Ctrl+H) and the game
searches for the block that leads to the best final score, breaker
bonus included, and highlights it as a click would. The keyboard
cursor moves onto it, so Space or Enter bursts it. The search sees
only what you see: the board and, in Continuous and MegaShift, the
next column in the bar. A click, a key or a menu command while it
thinks stops it.</source>
        <translation>   Tipp. Wähle Tipp im Menü Spiel (oder drücke Strg+H), und das
Spiel sucht den Block, der zum besten Endergebnis führt, Abräumbonus
eingeschlossen, und hebt ihn hervor, wie es ein Klick tun würde. Der
Tastaturcursor springt auf ihn, sodass die Leertaste oder Enter ihn
zerplatzen lässt. Die Suche sieht nur, was du siehst: das Spielfeld
und in Endlos und Megaschieber die nächste Spalte im Balken. Ein
Klick, eine Taste oder ein Menübefehl, während sie nachdenkt, hält
sie an.</translation>
    </message>
    <message>
        <source>   2. Setting Fizzlebead Options</source>
        <translation>   2. Optionen von Fizzlebead einstellen</translation>
    </message>
    <message>
        <source>   To open the Options window:</source>
        <translation>   So öffnest du das Fenster Optionen:</translation>
    </message>
    <message>
        <source>- Click Options in the menu bar.</source>
        <translation>- Klicke in der Menüleiste auf Optionen.</translation>
    </message>
    <message>
        <source>- Choose Options... (or press Ctrl+O).</source>
        <translation>- Wähle Optionen … (oder drücke Strg+O).</translation>
    </message>
    <message>
        <source>- Change the settings, then click OK or press Enter.</source>
        <translation>- Ändere die Einstellungen und klicke dann auf OK oder drücke Enter.</translation>
    </message>
    <message>
        <source>   Every way of closing the window (OK, Enter, Esc or the close
button of its title bar) keeps your changes. The options:</source>
        <translation>   Wie auch immer du das Fenster schließt (OK, Enter, Esc oder der
Schließknopf seiner Titelleiste), deine Änderungen bleiben erhalten.
Die Optionen:</translation>
    </message>
    <message>
        <source>    - Play Sounds: plays a sound when fizzlebeads burst, when a move
      is undone, when a game ends and when a new game begins.</source>
        <translation>    - Töne abspielen: spielt einen Ton, wenn Kugeln zerplatzen, wenn
      ein Zug rückgängig gemacht wird, wenn ein Spiel endet und wenn
      ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>    - Confirm End Game: asks a confirmation question before the
      current game is ended by New Game; the game that follows a
      finished game starts without a question.</source>
        <translation>    - Spielende bestätigen: fragt nach, bevor Neues Spiel das
      laufende Spiel beendet; das Spiel nach einem beendeten Spiel
      beginnt ohne Frage.</translation>
    </message>
    <message>
        <source>    - Guest Mode: guests play without affecting the statistics.
      Ticking it makes the current game a guest game at once;
      clearing it affects only games started afterwards. At the end
      of a guest game the window shows --- for the average and the
      games played.</source>
        <translation>    - Gastmodus: Gäste spielen, ohne die Statistik zu verändern. Das
      Ankreuzen macht das laufende Spiel sofort zu einem Gastspiel;
      das Entfernen des Häkchens wirkt erst auf danach begonnene
      Spiele. Am Ende eines Gastspiels zeigt das Fenster --- für den
      Durchschnitt und die gespielten Spiele.</translation>
    </message>
    <message>
        <source>    - Game Style: affects only games started afterwards. The styles:</source>
        <translation>    - Spielstil: wirkt erst auf danach begonnene Spiele. Die
      Spielstile:</translation>
    </message>
    <message>
        <source>        - Standard: a set number of fizzlebeads that never grows;
          the columns close up towards the right.</source>
        <translation>        - Standard: eine feste Zahl von Kugeln, die nie wächst; die
          Spalten rücken nach rechts zusammen.</translation>
    </message>
    <message>
        <source>        - Continuous: whenever a vertical set is burst and the rest
          have shifted right, a new random column pops up on the
          left, so a game can go on for a long time. A bar below the
          board shows the next column.</source>
        <translation>        - Endlos: Sobald eine senkrechte Reihe zerplatzt ist und der
          Rest nach rechts gerückt ist, erscheint links eine neue
          zufällige Spalte, sodass ein Spiel lange dauern kann. Ein
          Balken unter dem Spielfeld zeigt die nächste Spalte.</translation>
    </message>
    <message>
        <source>        - Shifter: after a burst all remaining fizzlebeads above and
          to the left shift down and to the right.</source>
        <translation>        - Schieber: Nach dem Zerplatzen rücken alle übrigen Kugeln
          darüber und links davon nach unten und nach rechts.</translation>
    </message>
    <message>
        <source>        - MegaShift: Shifter and Continuous together: fizzlebeads
          shift down and right while empty columns fill on the left.</source>
        <translation>        - Megaschieber: Schieber und Endlos zusammen: Die Kugeln
          rücken nach unten und nach rechts, während sich leere
          Spalten von links füllen.</translation>
    </message>
    <message>
        <source>   3. Statistics </source>
        <translation>   3. Statistik</translation>
    </message>
    <message>
        <source>   Statistics are recorded for each game style separately and kept
with the game in progress in the file Fizzlebe.svg; guest games are
not counted. To open the Statistics window:</source>
        <translation>   Die Statistik wird für jeden Spielstil getrennt geführt und mit
dem laufenden Spiel in der Datei Fizzlebe.svg gespeichert;
Gastspiele werden nicht gezählt. So öffnest du das Fenster
Statistik:</translation>
    </message>
    <message>
        <source>- Choose Statistics... (or press Ctrl+S).</source>
        <translation>- Wähle Statistik … (oder drücke Strg+S).</translation>
    </message>
    <message>
        <source>   For each style the window shows three figures:</source>
        <translation>   Für jeden Spielstil zeigt das Fenster drei Werte:</translation>
    </message>
    <message>
        <source>- Games: the number of games played.</source>
        <translation>- Spiele: die Zahl der gespielten Spiele.</translation>
    </message>
    <message>
        <source>- Average: the average score over the style&apos;s games, with
  two decimals when Display Decimal Averages is ticked.</source>
        <translation>- Durchschnitt: die durchschnittlichen Punkte der Spiele dieses
  Stils, mit zwei Nachkommastellen, wenn „Durchschnitt mit
  Nachkommastellen“ angekreuzt ist.</translation>
    </message>
    <message>
        <source>- High: the style&apos;s high score.</source>
        <translation>- Bestwert: die höchste Punktzahl dieses Stils.</translation>
    </message>
    <message>
        <source>   Scores count the breaker bonus. The Reset button, after a
confirmation, clears all the statistics of every style. The game in
progress and the options stay as they are.</source>
        <translation>   Die Punkte enthalten den Abräumbonus. Der Knopf Zurücksetzen
löscht nach einer Rückfrage die gesamte Statistik aller Spielstile.
Das laufende Spiel und die Optionen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>   4. The View Menu</source>
        <translation>   4. Das Menü Ansicht</translation>
    </message>
    <message>
        <source>   The View menu changes how the game looks. Both choices are kept
with the game in progress in the file Fizzlebe.svg.</source>
        <translation>   Das Menü Ansicht ändert, wie das Spiel aussieht. Beide
Einstellungen werden mit dem laufenden Spiel in der Datei
Fizzlebe.svg gespeichert.</translation>
    </message>
    <message>
        <source>- Zoom In (Ctrl++ or Ctrl+=): draws every window of the game two,
  three or four times as large, each dot a crisp square. Zoom In is
  greyed out when the next size would not fit on the screen.</source>
        <translation>- Vergrößern (Strg++ oder Strg+=): zeichnet jedes Fenster des Spiels
  zwei-, drei- oder viermal so groß, jeden Punkt als scharfes
  Quadrat. Vergrößern ist ausgegraut, wenn die nächste Größe nicht
  auf den Bildschirm passt.</translation>
    </message>
    <message>
        <source>- Zoom Out (Ctrl+-): one size smaller again.</source>
        <translation>- Verkleinern (Strg+-): wieder eine Größe kleiner.</translation>
    </message>
    <message>
        <source>- Normal Size (Ctrl+0): back to the size the game was made for.</source>
        <translation>- Normale Größe (Strg+0): zurück zu der Größe, für die das Spiel
  gemacht ist.</translation>
    </message>
    <message>
        <source>- Shapes on Balls: a small symbol on every fizzlebead, one shape for
  each colour, so the colours can be told apart without seeing them:
  a ring on blue, a square on magenta, a triangle on green, a plus
  on red and a cross on yellow. The next column and the bursts show
  them too.</source>
        <translation>- Formen auf Kugeln: ein kleines Zeichen auf jeder Kugel, eine Form
  für jede Farbe, sodass sich die Farben unterscheiden lassen, ohne
  sie zu sehen: ein Ring auf Blau, ein Quadrat auf Magenta, ein
  Dreieck auf Grün, ein Plus auf Rot und ein Kreuz auf Gelb. Die
  nächste Spalte und das Zerplatzen zeigen sie ebenfalls.</translation>
    </message>
    <message>
        <source>   5. Playing with the Keyboard</source>
        <translation>   5. Mit der Tastatur spielen</translation>
    </message>
    <message>
        <source>   An arrow key shows a cursor on the board, a dashed black and
white frame inside a cell, first where the mouse last let go or on
the bottom-left cell; further arrows move it one cell, Home and End
to the ends of its row. Space or Enter acts on the cursor&apos;s cell as
a click there does. A click on the board hides the cursor until the
next arrow key.</source>
        <translation>   Eine Pfeiltaste zeigt auf dem Spielfeld einen Cursor, einen
gestrichelten schwarz-weißen Rahmen in einem Feld, zuerst dort, wo
die Maus zuletzt losgelassen wurde, oder auf dem Feld unten links;
weitere Pfeiltasten bewegen ihn um ein Feld, Pos1 und Ende an die
Enden seiner Zeile. Die Leertaste oder Enter wirkt auf das Feld des
Cursors wie ein Klick dorthin. Ein Klick auf das Spielfeld verbirgt
den Cursor bis zur nächsten Pfeiltaste.</translation>
    </message>
    <message>
        <source>   With a screen reader such as Orca, the cell under the cursor has
the focus whenever the game&apos;s window is active, from the start and
after every menu and every window; the first arrow moves from that
cell. A cell is read by its colour, its highlight and then its
column and row: &quot;Yellow, highlighted, 4, 5&quot;. Each arrow reads the
new cell, and &quot;Edge of the board&quot; when the cursor can go no
further. Space or Enter says in one sentence what happened: &quot;Block
of 10 yellow balls, 90 points&quot;, &quot;Single yellow ball, no block&quot;,
&quot;Highlight removed&quot; or &quot;Burst 10 yellow, 90 points. Score 90. Now
magenta&quot;; the sentence ends with the colour now under the cursor
and, in Continuous and MegaShift, with the next column when it
changes, read from top to bottom as it will stand on the board.
Ctrl+Z says &quot;Undone&quot; and the score, or &quot;Nothing to undo&quot;. The
score and the style are the window&apos;s status bar (&quot;Score 90,
Standard&quot;), and the &quot;Game Over!&quot; window reads the balls left, the
bonus and the total as it opens. The board leaves the keypad&apos;s
Enter key to the screen reader&apos;s commands.</source>
        <translation>   Mit einem Bildschirmleser wie Orca hat das Feld unter dem Cursor
den Fokus, sobald das Fenster des Spiels aktiv ist, vom Start an und
nach jedem Menü und Fenster; die erste Pfeiltaste bewegt den Cursor
von dort aus. Ein Feld wird mit seiner Farbe, seiner Hervorhebung
und dann seiner Spalte und Zeile gelesen: „Gelb, hervorgehoben, 4,
5“. Jede Pfeiltaste liest das neue Feld und „Rand des Spielfelds“,
wenn der Cursor nicht weiter kann. Die Leertaste oder Enter sagt in
einem Satz, was geschehen ist: „Block: 10 gelbe Kugeln, 90 Punkte“,
„Einzelne gelbe Kugel, kein Block“, „Hervorhebung aufgehoben“ oder
„10 gelbe zerplatzt, 90 Punkte. Punktestand 90. Jetzt magenta“; der
Satz endet mit der Farbe, die jetzt unter dem Cursor liegt, und in
Endlos und Megaschieber mit der nächsten Spalte, wenn sie sich
ändert, von oben nach unten gelesen, so wie sie auf dem Spielfeld
stehen wird. Strg+Z sagt „Rückgängig gemacht“ und den Punktestand
oder „Nichts rückgängig zu machen“. Punktestand und Spielstil stehen
in der Statusleiste des Fensters („Punktestand 90, Standard“), und
das Fenster „Spiel vorbei!“ liest beim Öffnen die übrigen Kugeln,
den Bonus und die Summe. Das Spielfeld überlässt die Enter-Taste des
Ziffernblocks den Befehlen des Bildschirmlesers.</translation>
    </message>
    <message>
        <source>   Keys that read the board at once: R reads the cursor&apos;s row and C
its column as runs of colours (&quot;Row 11: 4 green, yellow, 2 blue, 4
empty&quot;); B names the biggest blocks, best first, with their points
and places; N moves the cursor to the next of those blocks and K to
the next block along the rows; 1 to 5 move it to the next blue,
magenta, green, red or yellow ball; L says the balls and blocks
left and how many more balls to clear for the bonus. While a
screen reader is active, Esc or Alt+F4 asks before the game closes
(No is the default); the game is saved either way.</source>
        <translation>   Tasten, die das Spielfeld sofort vorlesen: R liest die Zeile des
Cursors und C seine Spalte als Folgen von Farben („Zeile 11: 4×
grün, gelb, 2× blau, 4× leer“); B nennt die größten Blöcke, die
besten zuerst, mit ihren Punkten und Stellen; N setzt den Cursor auf
den nächsten dieser Blöcke und K auf den nächsten Block entlang der
Zeilen; 1 bis 5 setzen ihn auf die nächste blaue, magentafarbene,
grüne, rote oder gelbe Kugel; L nennt die übrigen Kugeln und Blöcke
und wie viele Kugeln noch für den Bonus abzuräumen sind. Solange ein
Bildschirmleser aktiv ist, fragen Esc und Alt+F4 nach, bevor das
Spiel schließt (Nein ist die Vorgabe); das Spiel wird in jedem Fall
gespeichert.</translation>
    </message>
    <message>
        <source>   Numbered boards. Every board has a number of up to seven digits,
and the number with the style fixes the board and, in Continuous
and MegaShift, every column that will enter, whatever you do. In
the Game menu, Restart Board (Ctrl+R) deals the board on the screen
again from its start; Board Number... shows the board&apos;s number, to
copy and share, and plays the board whose number you type, in the
style chosen for the next game; Today&apos;s Board plays the board of
today&apos;s date, the same for every player that day. Both ask first,
as New Game does. A game saved before boards had numbers has none,
and Restart Board is then greyed out.</source>
        <translation>   Nummerierte Spielfelder. Jedes Spielfeld hat eine Nummer mit bis
zu sieben Ziffern, und die Nummer legt mit dem Stil das Spielfeld
fest und in Endlos und Megaschieber jede Spalte, die hereinkommen
wird, was du auch tust. Im Menü Spiel gibt Spielfeld neu starten
(Ctrl+R) das Spielfeld auf dem Bildschirm noch einmal von vorn;
Spielfeldnummer … zeigt die Nummer des Spielfelds, zum Kopieren und
Weitergeben, und spielt das Spielfeld, dessen Nummer du eintippst,
im Stil, der für das nächste Spiel gewählt ist; Heutiges Spielfeld
spielt das Spielfeld des heutigen Datums, an diesem Tag für alle
gleich. Beide fragen vorher, wie Neues Spiel. Ein Spiel, das
gespeichert wurde, bevor Spielfelder Nummern hatten, hat keine, und
Spielfeld neu starten ist dann ausgegraut.</translation>
    </message>
    <message>
        <source>   Par. While you play a numbered board, the game plays the same
board from its start in the background, knowing every column that
will enter, with the search the hint uses: a few seconds at the
lowest priority, waiting while you click or type and while the
hint thinks. Its best final score, bonus included, is the board&apos;s
par: the Game Over window shows it on a line of its own under the
button, and the Board Number window shows it too, &quot;so far&quot; while
the search goes on.</source>
        <translation>   Par. Während du ein nummeriertes Spielfeld spielst, spielt das
Spiel dasselbe Spielfeld im Hintergrund von vorn, mit derselben
Suche wie der Tipp, und kennt dabei jede Spalte, die hereinkommen
wird: ein paar Sekunden mit der niedrigsten Priorität, und es
wartet, solange du klickst oder tippst und solange der Tipp
nachdenkt. Sein bestes Endergebnis, Bonus eingeschlossen, ist das
Par des Spielfelds: Das Fenster Spiel vorbei zeigt es in einer
eigenen Zeile unter der Schaltfläche, und das Fenster
Spielfeldnummer zeigt es auch, „bisher“, solange die Suche noch
läuft.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Fizzlebead - Manual</source>
        <translation>Fizzlebead – Handbuch</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>Programm &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen …</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik …</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Normale Größe</translation>
    </message>
    <message>
        <source>&amp;Shapes on Balls</source>
        <translation>&amp;Formen auf Kugeln</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>&amp;Handbuch …</translation>
    </message>
    <message>
        <source>&amp;Version History...</source>
        <translation>&amp;Versionsgeschichte …</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Info …</translation>
    </message>
    <message>
        <source>&amp;Restart Board</source>
        <translation>Spielfeld neu &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Board Number...</source>
        <translation>Spiel&amp;feldnummer …</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>&amp;Heutiges Spielfeld</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>Ohne Speichern &amp;beenden</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>.</source>
        <comment>the decimal mark</comment>
        <translation>,</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Töne abspielen</translation>
    </message>
    <message>
        <source>Confirm End Game</source>
        <translation>Spielende bestätigen</translation>
    </message>
    <message>
        <source>Display Decimal Averages</source>
        <translation>Durchschnitt mit Nachkommastellen</translation>
    </message>
    <message>
        <source>Display Bursts</source>
        <translation>Zerplatzen zeigen</translation>
    </message>
    <message>
        <source>Guest Mode</source>
        <translation>Gastmodus</translation>
    </message>
    <message>
        <source>Game style:</source>
        <translation>Spielstil:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Schieber</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>Megaschieber</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies to the next game</source>
        <translation>Gilt ab dem nächsten Spiel</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to begin a new game?</source>
        <translation>Möchtest du wirklich ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>Do you really want to reset your statistics?</source>
        <translation>Möchtest du deine Statistik wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Do you really want to quit? The game is saved for next time.</source>
        <translation>Möchtest du wirklich beenden? Das Spiel wird für das nächste Mal gespeichert.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>

The old file is kept as %1.</source>
        <translation>

Die alte Datei bleibt als %1 erhalten.</translation>
    </message>
    <message>
        <source>

It cannot be moved aside to %1: %2. It is left as it is, and this game will not be saved.</source>
        <translation>

Sie kann nicht nach %1 verschoben werden: %2. Sie bleibt, wie sie ist, und dieses Spiel wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Cannot find a saved game file in the local directory. A new file will be created with default settings.</source>
        <translation>Im lokalen Verzeichnis ist keine Spielstanddatei zu finden. Eine neue Datei mit den Standardeinstellungen wird angelegt.</translation>
    </message>
    <message>
        <source>The file version of your saved game is incompatible with the program. All your saved game data will be reseted.</source>
        <translation>Die Dateiversion deines Spielstands passt nicht zum Programm. Alle Daten deines Spielstands werden zurückgesetzt.</translation>
    </message>
    <message>
        <source>Cannot read the saved game file %1: %2. A new game with default settings begins.</source>
        <translation>Die Spielstanddatei %1 kann nicht gelesen werden: %2. Ein neues Spiel mit den Standardeinstellungen beginnt.</translation>
    </message>
    <message>
        <source>Cannot create the saved game file %1: %2.</source>
        <translation>Die Spielstanddatei %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The game was not saved. The file %1 could not be used at start-up and cannot be moved aside to %2: %3. It is left as it was.</source>
        <translation>Das Spiel wurde nicht gespeichert. Die Datei %1 war beim Start nicht verwendbar und kann nicht nach %2 verschoben werden: %3. Sie bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: %2.

</source>
        <translation>Das Spiel kann nicht in %1 gespeichert werden: %2.

</translation>
    </message>
    <message>
        <source>The previous saved game is unchanged.</source>
        <translation>Der vorige Spielstand bleibt unverändert.</translation>
    </message>
    <message>
        <source>There is no earlier saved game file in its place.</source>
        <translation>An ihrer Stelle gibt es keine frühere Spielstanddatei.</translation>
    </message>
    <message>
        <source>Fizzlebead is already running with the saved game file %1.

Only one copy at a time can keep the saved game, so this one closes and leaves the file as it is.</source>
        <translation>Fizzlebead läuft bereits mit der Spielstanddatei %1.

Ein Spielstand kann immer nur von einem laufenden Fizzlebead verwendet werden. Dieses wird daher beendet und lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>something else took the file&apos;s place</source>
        <translation>etwas anderes hat den Platz der Datei eingenommen</translation>
    </message>
    <message>
        <source>the folder %1 cannot be locked (%2), nor a lock file in it (%3)</source>
        <translation>weder der Ordner %1 (%2) noch eine Sperrdatei darin (%3) lässt sich sperren</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 no longer exists.</source>
        <translation>Das Spiel kann nicht in %1 gespeichert werden: Der Ordner %2 existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: something that is not this game&apos;s saved game took its place and cannot be moved aside to %2: %3. It is left as it is.</source>
        <translation>Das Spiel kann nicht in %1 gespeichert werden: Etwas, das kein Spielstand dieses Spiels ist, hat den Platz eingenommen und kann nicht nach %2 verschoben werden: %3. Es bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>Something that is not this game&apos;s saved game had taken the place of %1. It is kept as %2, and the game is saved in a new file.</source>
        <translation>Etwas, das kein Spielstand dieses Spiels ist, hatte den Platz von %1 eingenommen. Es bleibt als %2 erhalten, und das Spiel wird in einer neuen Datei gespeichert.</translation>
    </message>
    <message>
        <source>Fizzlebead cannot make sure that no other copy of it uses the saved game file %1: %2.

The game goes on. If another copy runs on the same file, the one that closes last keeps its game and the other&apos;s is lost.</source>
        <translation>Fizzlebead kann nicht sicherstellen, dass keine andere Kopie die Spielstanddatei %1 verwendet: %2.

Das Spiel geht weiter. Läuft eine weitere Kopie mit derselben Datei, behält die zuletzt geschlossene ihr Spiel, und das der anderen geht verloren.</translation>
    </message>
    <message>
        <source>Fizzlebead cannot keep its saved game in its data folder: %1.

This time the saved game file is the one in %2.</source>
        <translation>Fizzlebead kann seinen Spielstand nicht in seinem Datenordner ablegen: %1.

Diesmal gilt die Spielstanddatei in %2.</translation>
    </message>
    <message>
        <source>Cannot bring the saved game file %1 into the data folder %2: %3.

The file is left where it is, unchanged, and a new game begins in the data folder.</source>
        <translation>Die Spielstanddatei %1 kann nicht in den Datenordner %2 gebracht werden: %3.

Die Datei bleibt unverändert, wo sie ist, und im Datenordner beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>the folder no longer exists</source>
        <translation>der Ordner existiert nicht mehr</translation>
    </message>
    <message>
        <source>something else keeps taking the file&apos;s place</source>
        <translation>etwas anderes nimmt immer wieder den Platz der Datei ein</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside: %1</source>
        <translation>sie ist beschädigt und lässt sich nicht beiseitelegen: %1</translation>
    </message>
    <message>
        <source>it is another program&apos;s file</source>
        <translation>es ist die Datei eines anderen Programms</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it</source>
        <translation>eine neuere Version des Spiels hat sie geschrieben</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>sie ist beschädigt</translation>
    </message>
    <message>
        <source>another folder took the place of the one the game started in</source>
        <translation>ein anderer Ordner hat den Platz dessen eingenommen, in dem das Spiel gestartet wurde</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a file</source>
        <translation>es ist eine symbolische Verknüpfung, keine Datei</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder</source>
        <translation>weder XDG_DATA_HOME noch HOME nennt einen Ordner</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot enter the folder %1: %2</source>
        <translation>in den Ordner %1 kann nicht gewechselt werden: %2</translation>
    </message>
    <message>
        <source>it is longer than a saved game</source>
        <translation>sie ist länger als ein Spielstand</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 is no longer the one the game started in. It was moved or replaced while the game ran, and what is there now is left as it is.</source>
        <translation>Das Spiel kann nicht in %1 gespeichert werden: Der Ordner %2 ist nicht mehr der, in dem das Spiel gestartet wurde. Er wurde verschoben oder ersetzt, während das Spiel lief, und was jetzt dort ist, bleibt unverändert.</translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s additional data in %1: %2. What is there is left as it is; the saved game is not affected.</source>
        <translation>Die zusätzlichen Daten des Spiels können nicht in %1 aufbewahrt werden: %2. Was dort ist, bleibt unverändert; der Spielstand ist davon nicht betroffen.</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Bestwert</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Schieber</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>Megaschieber</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Score:</source>
        <translation>Punktestand:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>Styles</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Schieber</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>Megaschieber</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>Megaschieber</translation>
    </message>
</context>
<context>
    <name>VersionHistory</name>
    <message>
        <source>   Fizzlebead Version History</source>
        <translation>   Fizzlebead-Versionsgeschichte</translation>
    </message>
    <message>
        <source>   Description of the symbols:</source>
        <translation>   Bedeutung der Zeichen:</translation>
    </message>
    <message>
        <source>[A] - Added</source>
        <translation>[A] - Hinzugefügt</translation>
    </message>
    <message>
        <source>[R] - Removed</source>
        <translation>[R] - Entfernt</translation>
    </message>
    <message>
        <source>[C] - Changed</source>
        <translation>[C] - Geändert</translation>
    </message>
    <message>
        <source>[F] - Fixed</source>
        <translation>[F] - Behoben</translation>
    </message>
    <message>
        <source>[A] Hint in the Game menu (Ctrl+H) highlights the block that leads
     to the best final score it can find.</source>
        <translation>[A] Tipp im Menü Spiel (Strg+H) hebt den Block hervor, der zum
     besten Endergebnis führt, das sich finden lässt.</translation>
    </message>
    <message>
        <source>[A] Fizzlebead speaks German, French, Spanish, Italian, Brazilian
     Portuguese, Dutch, Polish, Russian, Japanese and Simplified
     Chinese, in the language of the system.</source>
        <translation>[A] Fizzlebead spricht Deutsch, Französisch, Spanisch, Italienisch,
     brasilianisches Portugiesisch, Niederländisch, Polnisch,
     Russisch, Japanisch und vereinfachtes Chinesisch, je nach
     Sprache des Systems.</translation>
    </message>
    <message>
        <source>[A] With a screen reader such as Orca, every cell, every move and
     the end of a game are spoken in one short sentence.</source>
        <translation>[A] Mit einem Bildschirmleser wie Orca werden jedes Feld, jeder Zug
     und das Ende eines Spiels in einem kurzen Satz angesagt.</translation>
    </message>
    <message>
        <source>[F] The main window keeps its place under every window manager:
     restart after restart and zoom after zoom it comes back where
     it was left, with its title bar on the screen.</source>
        <translation>[F] Das Hauptfenster behält seinen Platz unter jeder
     Fensterverwaltung: Nach jedem Neustart und jedem Zoomen
     erscheint es dort, wo es verlassen wurde, mit seiner
     Titelleiste auf dem Bildschirm.</translation>
    </message>
    <message>
        <source>[F] The Options, Statistics and Game Over windows stay above the
     main window they belong to, and no title-bar button can end
     the game without saving it.</source>
        <translation>[F] Die Fenster Optionen, Statistik und „Spiel vorbei!“ bleiben über
     dem Hauptfenster, zu dem sie gehören, und kein Knopf einer
     Titelleiste kann das Spiel beenden, ohne es zu speichern.</translation>
    </message>
    <message>
        <source>[C] The zoom offers and restores only sizes that fit the screen.</source>
        <translation>[C] Das Zoomen bietet nur Größen an, die auf den Bildschirm passen,
     und stellt nur solche wieder her.</translation>
    </message>
    <message>
        <source>[F] The yellow fizzlebead&apos;s cross is as bold as the other shapes,
     and the points bubble is crisp at every zoom, with its digits
     clear of the circle.</source>
        <translation>[F] Das Kreuz der gelben Kugel ist so kräftig wie die anderen
     Formen, und die Punkteblase ist bei jeder Vergrößerung scharf,
     ihre Ziffern frei vom Kreis.</translation>
    </message>
    <message>
        <source>[C] Many smaller mends to play, to what a screen reader says and to
     keeping the saved game safe.</source>
        <translation>[C] Viele kleinere Verbesserungen am Spiel, an dem, was ein
     Bildschirmleser sagt, und an der Sicherheit des gespeicherten
     Spiels.</translation>
    </message>
    <message>
        <source>[A] The View menu: Zoom In, Zoom Out and Normal Size draw every
     window two, three or four times as large, with crisp pictures.</source>
        <translation>[A] Das Menü Ansicht: Vergrößern, Verkleinern und Normale Größe
     zeichnen jedes Fenster zwei-, drei- oder viermal so groß, mit
     scharfen Bildern.</translation>
    </message>
    <message>
        <source>[A] Shapes on Balls: a symbol of its colour&apos;s own shape on every
     fizzlebead, so the colours can be told apart without seeing
     them.</source>
        <translation>[A] Formen auf Kugeln: ein Zeichen in der eigenen Form seiner Farbe
     auf jeder Kugel, sodass sich die Farben unterscheiden lassen,
     ohne sie zu sehen.</translation>
    </message>
    <message>
        <source>[A] Play with the keyboard: the arrow keys, Home and End move a
     cursor over the board; Space or Enter acts on its ball as a
     mouse click does.</source>
        <translation>[A] Mit der Tastatur spielen: Die Pfeiltasten, Pos1 und Ende bewegen
     einen Cursor über das Spielfeld; die Leertaste oder Enter wirkt
     auf seine Kugel wie ein Mausklick.</translation>
    </message>
    <message>
        <source>[A] A screen reader reads the board cell by cell, the highlighted
     block, its points, the score and the next column.</source>
        <translation>[A] Ein Bildschirmleser liest das Spielfeld Feld für Feld, den
     hervorgehobenen Block, seine Punkte, den Punktestand und die
     nächste Spalte.</translation>
    </message>
    <message>
        <source>[A] The undo button has a name a screen reader can speak.</source>
        <translation>[A] Der Knopf Rückgängig hat einen Namen, den ein Bildschirmleser
     sprechen kann.</translation>
    </message>
    <message>
        <source>[F] The statistics are saved as soon as they are reset, so they stay
     cleared even when the program does not end normally.</source>
        <translation>[F] Die Statistik wird gespeichert, sobald sie zurückgesetzt ist,
     und bleibt so auch dann gelöscht, wenn das Programm nicht
     normal endet.</translation>
    </message>
    <message>
        <source>[C] The About window names the Fizzlebead developers and points to
     the project&apos;s issue tracker for suggestions and error reports.</source>
        <translation>[C] Das Fenster Info nennt die Fizzlebead-Entwickler und verweist
     für Vorschläge und Fehlerberichte auf den Issue-Tracker des
     Projekts.</translation>
    </message>
    <message>
        <source>[F] Closing the Options window with Esc while the game style list
     has the focus keeps the changes, as OK does.</source>
        <translation>[F] Wird das Fenster Optionen mit Esc geschlossen, während die Liste
     der Spielstile den Fokus hat, bleiben die Änderungen erhalten
     wie bei OK.</translation>
    </message>
    <message>
        <source>[A] Guest Mode: guests can play without affecting the statistics of
     the game styles.</source>
        <translation>[A] Gastmodus: Gäste können spielen, ohne die Statistik der
     Spielstile zu verändern.</translation>
    </message>
    <message>
        <source>[A] MegaShift, the game style that joins Shifter and Continuous.</source>
        <translation>[A] Megaschieber, der Spielstil, der Schieber und Endlos vereint.</translation>
    </message>
    <message>
        <source>[R] The sound played when a block is highlighted; sounds now mark
     bursts, undo and the start and end of a game.</source>
        <translation>[R] Der Ton beim Hervorheben eines Blocks; Töne gibt es jetzt beim
     Zerplatzen, beim Rückgängigmachen sowie zu Beginn und Ende
     eines Spiels.</translation>
    </message>
    <message>
        <source>[A] Continuous game style, with a bar below the board that shows the
     next column.</source>
        <translation>[A] Spielstil Endlos, mit einem Balken unter dem Spielfeld, der die
     nächste Spalte zeigt.</translation>
    </message>
    <message>
        <source>[A] Shifter game style.</source>
        <translation>[A] Spielstil Schieber.</translation>
    </message>
    <message>
        <source>[A] Breaker bonus for leaving fewer than 5 fizzlebeads on the board.</source>
        <translation>[A] Abräumbonus, wenn weniger als 5 Kugeln auf dem Spielfeld
     bleiben.</translation>
    </message>
    <message>
        <source>[A] Undo button beside the score.</source>
        <translation>[A] Knopf Rückgängig neben dem Punktestand.</translation>
    </message>
    <message>
        <source>[A] Option Display Decimal Averages for the Statistics and Game Over
     windows.</source>
        <translation>[A] Option „Durchschnitt mit Nachkommastellen“ für die Fenster
     Statistik und „Spiel vorbei!“.</translation>
    </message>
    <message>
        <source>[C] New Game asks before it ends a game in progress (option Confirm
     End Game).</source>
        <translation>[C] Neues Spiel fragt nach, bevor es ein laufendes Spiel beendet
     (Option „Spielende bestätigen“).</translation>
    </message>
    <message>
        <source>[F] The main window comes back at the place where it was left.</source>
        <translation>[F] Das Hauptfenster erscheint wieder an der Stelle, an der es
     verlassen wurde.</translation>
    </message>
    <message>
        <source>[A] First version: the Standard game style, sounds, statistics, a
     manual and the About window, with the game in progress and the
     statistics kept in the saved-game file Fizzlebe.svg.</source>
        <translation>[A] Erste Version: der Spielstil Standard, Töne, Statistik, ein
     Handbuch und das Fenster Info; das laufende Spiel und die
     Statistik werden in der Spielstanddatei Fizzlebe.svg
     gespeichert.</translation>
    </message>
</context>
<context>
    <name>VersionHistoryWindow</name>
    <message>
        <source>Fizzlebead - Version History</source>
        <translation>Fizzlebead – Versionsgeschichte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
