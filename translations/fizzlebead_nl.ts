<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Fizzlebead - About</source>
        <translation>Fizzlebead - Over</translation>
    </message>
    <message>
        <source>Fizzlebead</source>
        <translation>Fizzlebead</translation>
    </message>
    <message>
        <source>by the Fizzlebead developers</source>
        <translation>door de ontwikkelaars van Fizzlebead</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versie: %1</translation>
    </message>
    <message>
        <source>   Fizzlebead grew out of the classic puzzle of bursting blocks of like-coloured pieces.</source>
        <translation>   Fizzlebead is voortgekomen uit de klassieke puzzel waarin je blokken stenen van dezelfde kleur laat knallen.</translation>
    </message>
    <message>
        <source>   Written by the Fizzlebead developers. Version 1.00 was first made in January 2025; later changes are listed in the Version History.</source>
        <translation>   Geschreven door de ontwikkelaars van Fizzlebead. Versie 1.00 verscheen in januari 2025; latere wijzigingen staan in de versiegeschiedenis.</translation>
    </message>
    <message>
        <source>   Fizzlebead may be copied and shared freely. Whoever changes its files must say so and must not pass the result on as the original game.</source>
        <translation>   Fizzlebead mag vrij gekopieerd en gedeeld worden. Wie de bestanden wijzigt, moet dat vermelden en mag het resultaat niet als het oorspronkelijke spel verspreiden.</translation>
    </message>
    <message>
        <source>   The rules were settled over many test games so that patience pays: one large block brings far more points than several small ones.</source>
        <translation>   De regels zijn in vele testspellen zo vastgesteld dat geduld loont: één groot blok levert veel meer punten op dan meerdere kleine.</translation>
    </message>
    <message>
        <source>   Suggestions and error reports are welcome in the project&apos;s issue tracker.</source>
        <translation>   Suggesties en foutmeldingen zijn welkom in de issuetracker van het project.</translation>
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
            <numerusform>%n %1 bal</numerusform>
            <numerusform>%n %1 ballen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punt</numerusform>
            <numerusform>%n punten</numerusform>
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
        <translation>Nu %1</translation>
    </message>
    <message>
        <source>%1, highlighted</source>
        <translation>%1, gemarkeerd</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <translation>Score %1, %2</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>Block of %1</source>
        <translation>Blok van %1</translation>
    </message>
    <message>
        <source>Single %1 ball, no block</source>
        <translation>Losse %1 bal, geen blok</translation>
    </message>
    <message>
        <source>Empty cell, no ball</source>
        <translation>Leeg vak, geen bal</translation>
    </message>
    <message>
        <source>Highlight removed</source>
        <translation>Markering opgeheven</translation>
    </message>
    <message numerus="yes">
        <source>Burst %n %1, %2</source>
        <translation>
            <numerusform>%n %1 geknald, %2</numerusform>
            <numerusform>%n %1 geknald, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Ongedaan gemaakt</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Niets om ongedaan te maken</translation>
    </message>
    <message>
        <source>Edge of the board</source>
        <translation>Rand van het speelveld</translation>
    </message>
    <message>
        <source>New game, %1</source>
        <translation>Nieuw spel, %1</translation>
    </message>
    <message>
        <source>Next column empty</source>
        <translation>Volgende kolom leeg</translation>
    </message>
    <message>
        <source>Board cleared</source>
        <translation>Speelveld leeg</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>Geen blok meer</translation>
    </message>
    <message>
        <source>Balls left: %1, breaker bonus %2, total %3</source>
        <translation>Ballen over: %1, opruimbonus %2, totaal %3</translation>
    </message>
    <message numerus="yes">
        <source>Hint: %n %1 at column %2, row %3</source>
        <translation>
            <numerusform>Tip: %n %1 bal in kolom %2, rij %3</numerusform>
            <numerusform>Tip: %n %1 ballen in kolom %2, rij %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>a cell: its colour, its column, its row</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Next column, top to bottom: %1</source>
        <translation>Volgende kolom, van boven naar beneden: %1</translation>
    </message>
    <message>
        <source>Guest game, not counted</source>
        <translation>Gastspel, telt niet mee</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>Speelveld</translation>
    </message>
</context>
<context>
    <name>BoardNumberDialog</name>
    <message>
        <source>Board Number</source>
        <translation>Speelveldnummer</translation>
    </message>
    <message>
        <source>This board:</source>
        <translation>Dit speelveld:</translation>
    </message>
    <message>
        <source>This game was saved before boards had numbers.</source>
        <translation>Dit spel is opgeslagen voordat speelvelden een nummer hadden.</translation>
    </message>
    <message>
        <source>Play board &amp;number:</source>
        <translation>&amp;Nummer van het speelveld om te spelen:</translation>
    </message>
    <message>
        <source>Number of the board to play</source>
        <translation>Nummer van het speelveld om te spelen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spelen</translation>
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
            <numerusform>%n %1 bal in kolom %2, rij %3</numerusform>
            <numerusform>%n %1 ballen in kolom %2, rij %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rij %1: %2</translation>
    </message>
    <message>
        <source>Column %1, top to bottom: %2</source>
        <translation>Kolom %1, van boven naar beneden: %2</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>Geen blok meer</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the blocks of a list</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Blocks: %1, best first: %2</source>
        <translation>Blokken: %1, beste eerst: %2</translation>
    </message>
    <message>
        <source>Balls left: %1, blocks: %2</source>
        <translation>Ballen over: %1, blokken: %2</translation>
    </message>
    <message>
        <source>Clear %1 more for the bonus</source>
        <translation>Nog %1 weghalen voor de bonus</translation>
    </message>
    <message>
        <source>Bonus now %1 points</source>
        <translation>Bonus nu %1 punten</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 van %2: %3</translation>
    </message>
    <message>
        <source>No %1 ball</source>
        <translation>Geen %1 bal</translation>
    </message>
</context>
<context>
    <name>ColourInSentence</name>
    <message>
        <source>blue</source>
        <translation>blauwe</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groene</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rode</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gele</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
</context>
<context>
    <name>ColourWord</name>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leeg</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>High Score!</source>
        <translation>Nieuwe topscore!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spel afgelopen!</translation>
    </message>
</context>
<context>
    <name>GameOverDialog</name>
    <message>
        <source>Game Over!</source>
        <translation>Spel afgelopen!</translation>
    </message>
    <message>
        <source>Game Score:</source>
        <translation>Score van het spel:</translation>
    </message>
    <message>
        <source>Breaker Bonus:</source>
        <translation>Opruimbonus:</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>Totale score:</translation>
    </message>
    <message>
        <source>Average Score:</source>
        <translation>Gemiddelde score:</translation>
    </message>
    <message>
        <source>Games Played:</source>
        <translation>Gespeelde spellen:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Board %1: par not known yet</source>
        <translation>Speelveld %1: par nog niet bekend</translation>
    </message>
    <message>
        <source>Board %1: par so far %2</source>
        <translation>Speelveld %1: par tot nu toe %2</translation>
    </message>
    <message>
        <source>Board %1: par %2</source>
        <translation>Speelveld %1: par %2</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>   Fizzlebead Help</source>
        <translation>   Fizzlebead-hulp</translation>
    </message>
    <message>
        <source>   Contents:</source>
        <translation>   Inhoud:</translation>
    </message>
    <message>
        <source>1. Playing Fizzlebead</source>
        <translation>1. Fizzlebead spelen</translation>
    </message>
    <message>
        <source>2. Setting Fizzlebead Options</source>
        <translation>2. De opties van Fizzlebead instellen</translation>
    </message>
    <message>
        <source>3. Statistics</source>
        <translation>3. Statistieken</translation>
    </message>
    <message>
        <source>4. The View Menu</source>
        <translation>4. Het menu Beeld</translation>
    </message>
    <message>
        <source>5. Playing with the Keyboard</source>
        <translation>5. Spelen met het toetsenbord</translation>
    </message>
    <message>
        <source>   1. Playing Fizzlebead</source>
        <translation>   1. Fizzlebead spelen</translation>
    </message>
    <message>
        <source>   The board holds fizzlebeads of five colours, 11 columns wide and
12 rows high. Your aim is to line up fizzlebeads of the same colour
into large blocks before you burst them: the more fizzlebeads a
block holds, the more points it brings. A block of n fizzlebeads is
worth n x (n - 1) points, so one block of ten (90 points) beats five
blocks of two (10 points in all). Plan ahead: bursting a small block
first can join two parts of a larger block.</source>
        <translation>   Op het speelveld liggen ballen in vijf kleuren, 11 kolommen breed
en 12 rijen hoog. Het doel is ballen van dezelfde kleur tot grote
blokken samen te brengen voordat je ze laat knallen: hoe meer ballen
een blok telt, hoe meer punten het oplevert. Een blok van n ballen
is n x (n - 1) punten waard, dus één blok van tien (90 punten) is
meer waard dan vijf blokken van twee (samen 10 punten). Denk
vooruit: door eerst een klein blok te laten knallen, kunnen twee
delen van een groter blok samenkomen.</translation>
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
        <translation>   Om een blok te laten knallen, moet een bal minstens één andere
bal van zijn kleur raken, links of rechts, boven of onder hem. De
eerste klik markeert het hele blok waar hij bij hoort, en ernaast
verschijnt een nieuwe bal met de punten die het blok zou opleveren.
Een tweede klik op het gemarkeerde blok laat het knallen: de ballen
erboven vallen naar beneden en het speelveld schuift aan. Een klik
ergens anders heft alleen de markering op. Staat &quot;Knallen tonen&quot;
aangevinkt in het venster Opties, dan zie je het blok breken voordat
het verdwijnt. Het spel is afgelopen als geen twee aangrenzende
ballen nog dezelfde kleur hebben.</translation>
    </message>
    <message>
        <source>   Breaker Bonus. Leave fewer than 5 unburst fizzlebeads on the
board and you earn more points at the end of the game: 100 points
for a cleared board, and 80, 60, 40 or 20 points for 1, 2, 3 or 4
fizzlebeads left. The bonus is added to the game&apos;s total in the Game
Over window, and the total is what the statistics count.</source>
        <translation>   Opruimbonus. Laat je minder dan 5 ballen op het speelveld over,
dan krijg je aan het eind van het spel extra punten: 100 punten voor
een leeg speelveld, en 80, 60, 40 of 20 punten als er 1, 2, 3 of 4
ballen over zijn. De bonus wordt in het venster &quot;Spel afgelopen!&quot;
bij het totaal van het spel opgeteld, en dat totaal telt voor de
statistieken.</translation>
    </message>
    <message>
        <source>   Undo. The last move can be taken back with the Undo button beside
the score, or with Undo in the Options menu (Ctrl+Z). Undo takes
back the points too and, in Continuous and MegaShift, the new
columns. Only one move can be taken back, and not once the game has
ended.</source>
        <translation>   Ongedaan maken. De laatste zet kan ongedaan worden gemaakt met de
knop Ongedaan maken naast de score, of met Ongedaan maken in het
menu Opties (Ctrl+Z). Daarmee worden ook de punten teruggedraaid en,
in Doorlopend en Megaschuiver, de nieuwe kolommen. Er kan maar één
zet ongedaan worden gemaakt, en niet meer als het spel is afgelopen.</translation>
    </message>
    <message>
        <source>   Hint. Choose Hint in the Game menu (or press Ctrl+H) and the game
searches for the block that leads to the best final score, breaker
bonus included, and highlights it as a click would. The keyboard
cursor moves onto it, so Space or Enter bursts it. The search sees
only what you see: the board and, in Continuous and MegaShift, the
next column in the bar. A click, a key or a menu command while it
thinks stops it.</source>
        <translation>   Tip. Kies Tip in het menu Spel (of druk op Ctrl+H) en het spel
zoekt het blok dat tot de beste eindscore leidt, opruimbonus
inbegrepen, en markeert het zoals een klik zou doen. De
toetsenbordcursor springt erheen, zodat de Spatiebalk of Enter het
laat knallen. De zoektocht ziet alleen wat jij ziet: het speelveld
en, in Doorlopend en Megaschuiver, de volgende kolom in de balk. Een
klik, een toets of een menuopdracht terwijl het spel nadenkt, stopt
de zoektocht.</translation>
    </message>
    <message>
        <source>   2. Setting Fizzlebead Options</source>
        <translation>   2. De opties van Fizzlebead instellen</translation>
    </message>
    <message>
        <source>   To open the Options window:</source>
        <translation>   Zo open je het venster Opties:</translation>
    </message>
    <message>
        <source>- Click Options in the menu bar.</source>
        <translation>- Klik op Opties in de menubalk.</translation>
    </message>
    <message>
        <source>- Choose Options... (or press Ctrl+O).</source>
        <translation>- Kies Opties… (of druk op Ctrl+O).</translation>
    </message>
    <message>
        <source>- Change the settings, then click OK or press Enter.</source>
        <translation>- Wijzig de instellingen en klik daarna op OK of druk op Enter.</translation>
    </message>
    <message>
        <source>   Every way of closing the window (OK, Enter, Esc or the close
button of its title bar) keeps your changes. The options:</source>
        <translation>   Hoe je het venster ook sluit (OK, Enter, Esc of de sluitknop in
de titelbalk), je wijzigingen blijven bewaard. De opties:</translation>
    </message>
    <message>
        <source>    - Play Sounds: plays a sound when fizzlebeads burst, when a move
      is undone, when a game ends and when a new game begins.</source>
        <translation>    - Geluiden afspelen: speelt een geluid af als ballen knallen,
      als een zet ongedaan wordt gemaakt, als een spel eindigt en
      als een nieuw spel begint.</translation>
    </message>
    <message>
        <source>    - Confirm End Game: asks a confirmation question before the
      current game is ended by New Game; the game that follows a
      finished game starts without a question.</source>
        <translation>    - Einde spel bevestigen: vraagt om bevestiging voordat Nieuw
      spel het lopende spel beëindigt; het spel na een afgelopen
      spel begint zonder vraag.</translation>
    </message>
    <message>
        <source>    - Guest Mode: guests play without affecting the statistics.
      Ticking it makes the current game a guest game at once;
      clearing it affects only games started afterwards. At the end
      of a guest game the window shows --- for the average and the
      games played.</source>
        <translation>    - Gastmodus: gasten spelen zonder de statistieken te
      beïnvloeden. Aanvinken maakt van het lopende spel meteen een
      gastspel; uitvinken geldt alleen voor spellen die daarna
      beginnen. Aan het eind van een gastspel toont het venster ---
      voor het gemiddelde en de gespeelde spellen.</translation>
    </message>
    <message>
        <source>    - Game Style: affects only games started afterwards. The styles:</source>
        <translation>    - Spelstijl: geldt alleen voor spellen die daarna beginnen. De
      stijlen:</translation>
    </message>
    <message>
        <source>        - Standard: a set number of fizzlebeads that never grows;
          the columns close up towards the right.</source>
        <translation>        - Standaard: een vast aantal ballen dat nooit groeit; de
          kolommen schuiven naar rechts aan.</translation>
    </message>
    <message>
        <source>        - Continuous: whenever a vertical set is burst and the rest
          have shifted right, a new random column pops up on the
          left, so a game can go on for a long time. A bar below the
          board shows the next column.</source>
        <translation>        - Doorlopend: telkens als een hele kolom is geknald en de
          rest naar rechts is geschoven, verschijnt links een nieuwe
          willekeurige kolom, zodat een spel lang kan duren. Een
          balk onder het speelveld toont de volgende kolom.</translation>
    </message>
    <message>
        <source>        - Shifter: after a burst all remaining fizzlebeads above and
          to the left shift down and to the right.</source>
        <translation>        - Schuiver: na het knallen schuiven alle overgebleven ballen
          erboven en links ervan naar beneden en naar rechts.</translation>
    </message>
    <message>
        <source>        - MegaShift: Shifter and Continuous together: fizzlebeads
          shift down and right while empty columns fill on the left.</source>
        <translation>        - Megaschuiver: Schuiver en Doorlopend samen: de ballen
          schuiven naar beneden en naar rechts terwijl lege kolommen
          van links worden aangevuld.</translation>
    </message>
    <message>
        <source>   3. Statistics </source>
        <translation>   3. Statistieken</translation>
    </message>
    <message>
        <source>   Statistics are recorded for each game style separately and kept
with the game in progress in the file Fizzlebe.svg; guest games are
not counted. To open the Statistics window:</source>
        <translation>   De statistieken worden per spelstijl apart bijgehouden en met het
lopende spel bewaard in het bestand Fizzlebe.svg; gastspellen tellen
niet mee. Zo open je het venster Statistieken:</translation>
    </message>
    <message>
        <source>- Choose Statistics... (or press Ctrl+S).</source>
        <translation>- Kies Statistieken… (of druk op Ctrl+S).</translation>
    </message>
    <message>
        <source>   For each style the window shows three figures:</source>
        <translation>   Voor elke stijl toont het venster drie getallen:</translation>
    </message>
    <message>
        <source>- Games: the number of games played.</source>
        <translation>- Spellen: het aantal gespeelde spellen.</translation>
    </message>
    <message>
        <source>- Average: the average score over the style&apos;s games, with
  two decimals when Display Decimal Averages is ticked.</source>
        <translation>- Gemiddelde: de gemiddelde score van de spellen in die stijl, met
  twee decimalen als &quot;Gemiddelden met decimalen&quot; is aangevinkt.</translation>
    </message>
    <message>
        <source>- High: the style&apos;s high score.</source>
        <translation>- Hoogste: de hoogste score in die stijl.</translation>
    </message>
    <message>
        <source>   Scores count the breaker bonus. The Reset button, after a
confirmation, clears all the statistics of every style. The game in
progress and the options stay as they are.</source>
        <translation>   De scores tellen de opruimbonus mee. De knop Wissen wist na een
bevestiging alle statistieken van alle stijlen. Het lopende spel en
de opties blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>   4. The View Menu</source>
        <translation>   4. Het menu Beeld</translation>
    </message>
    <message>
        <source>   The View menu changes how the game looks. Both choices are kept
with the game in progress in the file Fizzlebe.svg.</source>
        <translation>   Het menu Beeld verandert hoe het spel eruitziet. Beide keuzes
worden met het lopende spel bewaard in het bestand Fizzlebe.svg.</translation>
    </message>
    <message>
        <source>- Zoom In (Ctrl++ or Ctrl+=): draws every window of the game two,
  three or four times as large, each dot a crisp square. Zoom In is
  greyed out when the next size would not fit on the screen.</source>
        <translation>- Inzoomen (Ctrl++ of Ctrl+=): tekent elk venster van het spel twee,
  drie of vier keer zo groot, elke stip een scherp vierkantje.
  Inzoomen is grijs als de volgende grootte niet op het scherm zou
  passen.</translation>
    </message>
    <message>
        <source>- Zoom Out (Ctrl+-): one size smaller again.</source>
        <translation>- Uitzoomen (Ctrl+-): weer een maat kleiner.</translation>
    </message>
    <message>
        <source>- Normal Size (Ctrl+0): back to the size the game was made for.</source>
        <translation>- Normale grootte (Ctrl+0): terug naar de grootte waarvoor het spel
  gemaakt is.</translation>
    </message>
    <message>
        <source>- Shapes on Balls: a small symbol on every fizzlebead, one shape for
  each colour, so the colours can be told apart without seeing them:
  a ring on blue, a square on magenta, a triangle on green, a plus
  on red and a cross on yellow. The next column and the bursts show
  them too.</source>
        <translation>- Vormen op ballen: een klein symbool op elke bal, één vorm per
  kleur, zodat de kleuren uit elkaar te houden zijn zonder ze te
  zien: een ring op blauw, een vierkant op magenta, een driehoek op
  groen, een plus op rood en een kruis op geel. De volgende kolom en
  het knallen tonen ze ook.</translation>
    </message>
    <message>
        <source>   5. Playing with the Keyboard</source>
        <translation>   5. Spelen met het toetsenbord</translation>
    </message>
    <message>
        <source>   An arrow key shows a cursor on the board, a dashed black and
white frame inside a cell, first where the mouse last let go or on
the bottom-left cell; further arrows move it one cell, Home and End
to the ends of its row. Space or Enter acts on the cursor&apos;s cell as
a click there does. A click on the board hides the cursor until the
next arrow key.</source>
        <translation>   Een pijltoets toont een cursor op het speelveld, een kader van
zwarte en witte streepjes binnen een vak, eerst waar de muis het
laatst werd losgelaten of op het vak linksonder; volgende
pijltoetsen verplaatsen hem één vak, Home en End naar de uiteinden
van zijn rij. De Spatiebalk of Enter werkt op het vak van de cursor
zoals een klik daar. Een klik op het speelveld verbergt de cursor
tot de volgende pijltoets.</translation>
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
        <translation>   Met een schermlezer zoals Orca heeft het vak onder de cursor de
focus zodra het venster van het spel actief is, vanaf de start en na
elk menu en venster; de eerste pijltoets beweegt vanaf dat vak. Een
vak wordt voorgelezen met zijn kleur, zijn markering en dan zijn
kolom en rij: &quot;Geel, gemarkeerd, 4, 5&quot;. Elke pijltoets leest het
nieuwe vak, en &quot;Rand van het speelveld&quot; als de cursor niet verder
kan. De Spatiebalk of Enter zegt in één zin wat er gebeurde: &quot;Blok
van 10 gele ballen, 90 punten&quot;, &quot;Losse gele bal, geen blok&quot;,
&quot;Markering opgeheven&quot; of &quot;10 gele geknald, 90 punten. Score 90. Nu
magenta&quot;; de zin eindigt met de kleur die nu onder de cursor ligt
en, in Doorlopend en Megaschuiver, met de volgende kolom als die
verandert, van boven naar beneden gelezen zoals hij op het speelveld
komt te staan. Ctrl+Z zegt &quot;Ongedaan gemaakt&quot; en de score, of &quot;Niets
om ongedaan te maken&quot;. De score en de stijl vormen de statusbalk van
het venster (&quot;Score 90, Standaard&quot;), en het venster &quot;Spel
afgelopen!&quot; leest bij het openen de overgebleven ballen, de bonus en
het totaal voor. Het speelveld laat de Enter-toets van het numerieke
toetsenblok over aan de opdrachten van de schermlezer zelf.</translation>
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
        <translation>   Toetsen die het speelveld meteen voorlezen: R leest de rij van de
cursor en C zijn kolom als reeksen kleuren (&quot;Rij 11: 4× groen, geel,
2× blauw, 4× leeg&quot;); B noemt de grootste blokken, de beste eerst,
met hun punten en plaatsen; N zet de cursor op het volgende van die
blokken en K op het volgende blok langs de rijen; 1 tot 5 zetten hem
op de volgende blauwe, magenta, groene, rode of gele bal; L noemt de
ballen en blokken die over zijn en hoeveel ballen er nog weg moeten
voor de bonus. Zolang een schermlezer actief is, vragen Esc en
Alt+F4 het eerst voordat het spel sluit (Nee is de standaard); het
spel wordt hoe dan ook bewaard.</translation>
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
        <translation>   Genummerde speelvelden. Elk speelveld heeft een nummer van
hoogstens zeven cijfers, en het nummer legt samen met de stijl het
speelveld vast en, in Doorlopend en Megaschuiver, elke kolom die
erin zal komen, wat je ook doet. In het menu Spel geeft Speelveld
herstarten (Ctrl+R) het speelveld op het scherm opnieuw vanaf het
begin; Nummer van het speelveld… toont het nummer van het speelveld,
om te kopiëren en te delen, en speelt het speelveld waarvan je het
nummer intypt, in de stijl die voor het volgende spel gekozen is;
Speelveld van vandaag speelt het speelveld van de datum van vandaag,
die dag voor iedere speler hetzelfde. Beide vragen eerst, zoals
Nieuw spel. Een spel dat is opgeslagen voordat speelvelden een
nummer hadden, heeft er geen, en Speelveld herstarten is dan grijs.</translation>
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
        <translation>   Par. Terwijl je een genummerd speelveld speelt, speelt het spel
hetzelfde speelveld op de achtergrond vanaf het begin, met de
zoektocht van de tip, en kent het daarbij elke kolom die erin zal
komen: een paar seconden met de laagste prioriteit, en het wacht
terwijl je klikt of typt en terwijl de tip nadenkt. De beste
eindscore, bonus inbegrepen, is de par van het speelveld: het
venster Spel afgelopen toont die op een eigen regel onder de knop, en
het venster Nummer van het speelveld toont hem ook, &quot;tot nu toe&quot;
zolang de zoektocht doorgaat.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Fizzlebead - Manual</source>
        <translation>Fizzlebead - Handleiding</translation>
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
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>Programma &amp;afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>O&amp;pties…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistieken…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Beeld</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Normale grootte</translation>
    </message>
    <message>
        <source>&amp;Shapes on Balls</source>
        <translation>&amp;Vormen op ballen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>&amp;Handleiding…</translation>
    </message>
    <message>
        <source>&amp;Version History...</source>
        <translation>&amp;Versiegeschiedenis…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over…</translation>
    </message>
    <message>
        <source>&amp;Restart Board</source>
        <translation>Speelveld &amp;herstarten</translation>
    </message>
    <message>
        <source>&amp;Board Number...</source>
        <translation>Nummer van het &amp;speelveld…</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>Speelveld van &amp;vandaag</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Afsluiten zonder opslaan</translation>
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
        <translation>Opties</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Geluiden afspelen</translation>
    </message>
    <message>
        <source>Confirm End Game</source>
        <translation>Einde spel bevestigen</translation>
    </message>
    <message>
        <source>Display Decimal Averages</source>
        <translation>Gemiddelden met decimalen</translation>
    </message>
    <message>
        <source>Display Bursts</source>
        <translation>Knallen tonen</translation>
    </message>
    <message>
        <source>Guest Mode</source>
        <translation>Gastmodus</translation>
    </message>
    <message>
        <source>Game style:</source>
        <translation>Spelstijl:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Doorlopend</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Schuiver</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>Megaschuiver</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies to the next game</source>
        <translation>Geldt vanaf het volgende spel</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to begin a new game?</source>
        <translation>Wil je echt een nieuw spel beginnen?</translation>
    </message>
    <message>
        <source>Do you really want to reset your statistics?</source>
        <translation>Wil je je statistieken echt wissen?</translation>
    </message>
    <message>
        <source>Do you really want to quit? The game is saved for next time.</source>
        <translation>Wil je echt stoppen? Het spel wordt bewaard voor de volgende keer.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>het is een map, geen bestand</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>het is een named pipe, geen bestand</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>het is een apparaat, geen bestand</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>het is een socket, geen bestand</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>

The old file is kept as %1.</source>
        <translation>

Het oude bestand is bewaard als %1.</translation>
    </message>
    <message>
        <source>

It cannot be moved aside to %1: %2. It is left as it is, and this game will not be saved.</source>
        <translation>

Het kan niet opzij worden gezet als %1: %2. Het blijft zoals het is, en dit spel wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>Cannot find a saved game file in the local directory. A new file will be created with default settings.</source>
        <translation>Er is geen bestand met een opgeslagen spel in de lokale map. Er wordt een nieuw bestand met de standaardinstellingen gemaakt.</translation>
    </message>
    <message>
        <source>The file version of your saved game is incompatible with the program. All your saved game data will be reseted.</source>
        <translation>De bestandsversie van je opgeslagen spel past niet bij het programma. Alle gegevens van je opgeslagen spel worden gewist.</translation>
    </message>
    <message>
        <source>Cannot read the saved game file %1: %2. A new game with default settings begins.</source>
        <translation>Het bestand met het opgeslagen spel %1 kan niet worden gelezen: %2. Er begint een nieuw spel met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>Cannot create the saved game file %1: %2.</source>
        <translation>Het bestand voor het opgeslagen spel %1 kan niet worden gemaakt: %2.</translation>
    </message>
    <message>
        <source>The game was not saved. The file %1 could not be used at start-up and cannot be moved aside to %2: %3. It is left as it was.</source>
        <translation>Het spel is niet opgeslagen. Het bestand %1 was bij het starten onbruikbaar en kan niet opzij worden gezet als %2: %3. Het blijft zoals het was.</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: %2.

</source>
        <translation>Het spel kan niet worden opgeslagen in %1: %2.

</translation>
    </message>
    <message>
        <source>The previous saved game is unchanged.</source>
        <translation>Het vorige opgeslagen spel is niet veranderd.</translation>
    </message>
    <message>
        <source>There is no earlier saved game file in its place.</source>
        <translation>Er staat geen eerder bestand met een opgeslagen spel op die plek.</translation>
    </message>
    <message>
        <source>Fizzlebead is already running with the saved game file %1.

Only one copy at a time can keep the saved game, so this one closes and leaves the file as it is.</source>
        <translation>Fizzlebead draait al met het bestand voor het opgeslagen spel %1.

Maar één exemplaar tegelijk kan het opgeslagen spel bijhouden, dus dit exemplaar sluit en laat het bestand zoals het is.</translation>
    </message>
    <message>
        <source>something else took the file&apos;s place</source>
        <translation>iets anders heeft de plaats van het bestand ingenomen</translation>
    </message>
    <message>
        <source>the folder %1 cannot be locked (%2), nor a lock file in it (%3)</source>
        <translation>de map %1 kan niet worden vergrendeld (%2), en een vergrendelbestand erin ook niet (%3)</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 no longer exists.</source>
        <translation>Het spel kan niet worden opgeslagen in %1: de map %2 bestaat niet meer.</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: something that is not this game&apos;s saved game took its place and cannot be moved aside to %2: %3. It is left as it is.</source>
        <translation>Het spel kan niet worden opgeslagen in %1: iets wat geen opgeslagen spel van dit spel is, heeft de plaats ingenomen en kan niet opzij worden gezet als %2: %3. Het blijft zoals het is.</translation>
    </message>
    <message>
        <source>Something that is not this game&apos;s saved game had taken the place of %1. It is kept as %2, and the game is saved in a new file.</source>
        <translation>Iets wat geen opgeslagen spel van dit spel is, had de plaats van %1 ingenomen. Het is bewaard als %2, en het spel wordt in een nieuw bestand opgeslagen.</translation>
    </message>
    <message>
        <source>Fizzlebead cannot make sure that no other copy of it uses the saved game file %1: %2.

The game goes on. If another copy runs on the same file, the one that closes last keeps its game and the other&apos;s is lost.</source>
        <translation>Fizzlebead kan niet garanderen dat geen ander exemplaar het bestand voor het opgeslagen spel %1 gebruikt: %2.

Het spel gaat door. Als een ander exemplaar hetzelfde bestand gebruikt, houdt het exemplaar dat het laatst sluit zijn spel en gaat dat van het andere verloren.</translation>
    </message>
    <message>
        <source>Fizzlebead cannot keep its saved game in its data folder: %1.

This time the saved game file is the one in %2.</source>
        <translation>Fizzlebead kan zijn opgeslagen spel niet in zijn gegevensmap bewaren: %1.

Deze keer wordt het bestand in %2 gebruikt.</translation>
    </message>
    <message>
        <source>Cannot bring the saved game file %1 into the data folder %2: %3.

The file is left where it is, unchanged, and a new game begins in the data folder.</source>
        <translation>Het bestand voor het opgeslagen spel %1 kan niet naar de gegevensmap %2 worden gebracht: %3.

Het bestand blijft ongewijzigd waar het is, en in de gegevensmap begint een nieuw spel.</translation>
    </message>
    <message>
        <source>the folder no longer exists</source>
        <translation>de map bestaat niet meer</translation>
    </message>
    <message>
        <source>something else keeps taking the file&apos;s place</source>
        <translation>iets anders blijft de plaats van het bestand innemen</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside: %1</source>
        <translation>het is beschadigd en kan niet opzij worden gezet: %1</translation>
    </message>
    <message>
        <source>it is another program&apos;s file</source>
        <translation>het is een bestand van een ander programma</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it</source>
        <translation>een nieuwere versie van het spel heeft het geschreven</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>het is beschadigd</translation>
    </message>
    <message>
        <source>another folder took the place of the one the game started in</source>
        <translation>een andere map heeft de plaats ingenomen van die waarin het spel is gestart</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a file</source>
        <translation>het is een symbolische koppeling, geen bestand</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder</source>
        <translation>XDG_DATA_HOME noch HOME wijst een map aan</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>de map %1 kan niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>cannot enter the folder %1: %2</source>
        <translation>de map %1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>it is longer than a saved game</source>
        <translation>het is langer dan een opgeslagen spel</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 is no longer the one the game started in. It was moved or replaced while the game ran, and what is there now is left as it is.</source>
        <translation>Het spel kan niet worden opgeslagen in %1: de map %2 is niet meer die waarin het spel is gestart. Hij is verplaatst of vervangen terwijl het spel liep, en wat er nu staat, blijft zoals het is.</translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s additional data in %1: %2. What is there is left as it is; the saved game is not affected.</source>
        <translation>De extra gegevens van het spel kunnen niet worden bewaard in %1: %2. Wat er staat, blijft zoals het is; het opgeslagen spel blijft onaangetast.</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoogste</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Doorlopend</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Schuiver</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>Megaschuiver</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
</context>
<context>
    <name>Styles</name>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Doorlopend</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Schuiver</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>Megaschuiver</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>Megaschuiver</translation>
    </message>
</context>
<context>
    <name>VersionHistory</name>
    <message>
        <source>   Fizzlebead Version History</source>
        <translation>   Versiegeschiedenis van Fizzlebead</translation>
    </message>
    <message>
        <source>   Description of the symbols:</source>
        <translation>   Betekenis van de symbolen:</translation>
    </message>
    <message>
        <source>[A] - Added</source>
        <translation>[A] - Toegevoegd</translation>
    </message>
    <message>
        <source>[R] - Removed</source>
        <translation>[R] - Verwijderd</translation>
    </message>
    <message>
        <source>[C] - Changed</source>
        <translation>[C] - Gewijzigd</translation>
    </message>
    <message>
        <source>[F] - Fixed</source>
        <translation>[F] - Verholpen</translation>
    </message>
    <message>
        <source>[A] Hint in the Game menu (Ctrl+H) highlights the block that leads
     to the best final score it can find.</source>
        <translation>[A] Tip in het menu Spel (Ctrl+H) markeert het blok dat leidt tot de
     beste eindscore die er te vinden is.</translation>
    </message>
    <message>
        <source>[A] Fizzlebead speaks German, French, Spanish, Italian, Brazilian
     Portuguese, Dutch, Polish, Russian, Japanese and Simplified
     Chinese, in the language of the system.</source>
        <translation>[A] Fizzlebead spreekt Duits, Frans, Spaans, Italiaans, Braziliaans
     Portugees, Nederlands, Pools, Russisch, Japans en vereenvoudigd
     Chinees, in de taal van het systeem.</translation>
    </message>
    <message>
        <source>[A] With a screen reader such as Orca, every cell, every move and
     the end of a game are spoken in one short sentence.</source>
        <translation>[A] Met een schermlezer zoals Orca worden elk vak, elke zet en het
     einde van een spel in één korte zin uitgesproken.</translation>
    </message>
    <message>
        <source>[F] The main window keeps its place under every window manager:
     restart after restart and zoom after zoom it comes back where
     it was left, with its title bar on the screen.</source>
        <translation>[F] Het hoofdvenster houdt zijn plek onder elke vensterbeheerder: na
     elke herstart en elke zoomstap komt het terug waar het was
     achtergelaten, met de titelbalk op het scherm.</translation>
    </message>
    <message>
        <source>[F] The Options, Statistics and Game Over windows stay above the
     main window they belong to, and no title-bar button can end
     the game without saving it.</source>
        <translation>[F] De vensters Opties, Statistieken en &quot;Spel afgelopen!&quot; blijven
     boven het hoofdvenster waar ze bij horen, en geen knop in een
     titelbalk kan het spel beëindigen zonder het op te slaan.</translation>
    </message>
    <message>
        <source>[C] The zoom offers and restores only sizes that fit the screen.</source>
        <translation>[C] Het zoomen biedt en herstelt alleen groottes die op het scherm
     passen.</translation>
    </message>
    <message>
        <source>[F] The yellow fizzlebead&apos;s cross is as bold as the other shapes,
     and the points bubble is crisp at every zoom, with its digits
     clear of the circle.</source>
        <translation>[F] Het kruis van de gele bal is even dik als de andere vormen, en
     de puntenbel is scherp bij elke zoomstap, met de cijfers vrij
     van de cirkel.</translation>
    </message>
    <message>
        <source>[C] Many smaller mends to play, to what a screen reader says and to
     keeping the saved game safe.</source>
        <translation>[C] Veel kleinere verbeteringen aan het spel, aan wat een
     schermlezer zegt en aan de veiligheid van het opgeslagen spel.</translation>
    </message>
    <message>
        <source>[A] The View menu: Zoom In, Zoom Out and Normal Size draw every
     window two, three or four times as large, with crisp pictures.</source>
        <translation>[A] Het menu Beeld: Inzoomen, Uitzoomen en Normale grootte tekenen
     elk venster twee, drie of vier keer zo groot, met scherpe
     afbeeldingen.</translation>
    </message>
    <message>
        <source>[A] Shapes on Balls: a symbol of its colour&apos;s own shape on every
     fizzlebead, so the colours can be told apart without seeing
     them.</source>
        <translation>[A] Vormen op ballen: op elke bal een symbool in de eigen vorm van
     zijn kleur, zodat de kleuren uit elkaar te houden zijn zonder
     ze te zien.</translation>
    </message>
    <message>
        <source>[A] Play with the keyboard: the arrow keys, Home and End move a
     cursor over the board; Space or Enter acts on its ball as a
     mouse click does.</source>
        <translation>[A] Spelen met het toetsenbord: de pijltoetsen, Home en End
     verplaatsen een cursor over het speelveld; de Spatiebalk of
     Enter werkt op zijn bal zoals een muisklik.</translation>
    </message>
    <message>
        <source>[A] A screen reader reads the board cell by cell, the highlighted
     block, its points, the score and the next column.</source>
        <translation>[A] Een schermlezer leest het speelveld vak voor vak voor, het
     gemarkeerde blok, zijn punten, de score en de volgende kolom.</translation>
    </message>
    <message>
        <source>[A] The undo button has a name a screen reader can speak.</source>
        <translation>[A] De knop Ongedaan maken heeft een naam die een schermlezer kan
     uitspreken.</translation>
    </message>
    <message>
        <source>[F] The statistics are saved as soon as they are reset, so they stay
     cleared even when the program does not end normally.</source>
        <translation>[F] De statistieken worden opgeslagen zodra ze gewist zijn, zodat ze
     gewist blijven, ook als het programma niet normaal eindigt.</translation>
    </message>
    <message>
        <source>[C] The About window names the Fizzlebead developers and points to
     the project&apos;s issue tracker for suggestions and error reports.</source>
        <translation>[C] Het venster Over noemt de ontwikkelaars van Fizzlebead en
     verwijst voor suggesties en foutmeldingen naar de issuetracker
     van het project.</translation>
    </message>
    <message>
        <source>[F] Closing the Options window with Esc while the game style list
     has the focus keeps the changes, as OK does.</source>
        <translation>[F] Het venster Opties sluiten met Esc terwijl de lijst met
     spelstijlen de focus heeft, bewaart de wijzigingen, net als OK.</translation>
    </message>
    <message>
        <source>[A] Guest Mode: guests can play without affecting the statistics of
     the game styles.</source>
        <translation>[A] Gastmodus: gasten kunnen spelen zonder de statistieken van de
     spelstijlen te beïnvloeden.</translation>
    </message>
    <message>
        <source>[A] MegaShift, the game style that joins Shifter and Continuous.</source>
        <translation>[A] Megaschuiver, de spelstijl die Schuiver en Doorlopend
     samenvoegt.</translation>
    </message>
    <message>
        <source>[R] The sound played when a block is highlighted; sounds now mark
     bursts, undo and the start and end of a game.</source>
        <translation>[R] Het geluid bij het markeren van een blok; geluiden klinken nu
     bij het knallen, bij ongedaan maken en aan het begin en eind
     van een spel.</translation>
    </message>
    <message>
        <source>[A] Continuous game style, with a bar below the board that shows the
     next column.</source>
        <translation>[A] Spelstijl Doorlopend, met een balk onder het speelveld die de
     volgende kolom toont.</translation>
    </message>
    <message>
        <source>[A] Shifter game style.</source>
        <translation>[A] Spelstijl Schuiver.</translation>
    </message>
    <message>
        <source>[A] Breaker bonus for leaving fewer than 5 fizzlebeads on the board.</source>
        <translation>[A] Opruimbonus als er minder dan 5 ballen op het speelveld
     overblijven.</translation>
    </message>
    <message>
        <source>[A] Undo button beside the score.</source>
        <translation>[A] Knop Ongedaan maken naast de score.</translation>
    </message>
    <message>
        <source>[A] Option Display Decimal Averages for the Statistics and Game Over
     windows.</source>
        <translation>[A] Optie Gemiddelden met decimalen voor het venster Statistieken en
     het eindvenster van een spel.</translation>
    </message>
    <message>
        <source>[C] New Game asks before it ends a game in progress (option Confirm
     End Game).</source>
        <translation>[C] Nieuw spel vraagt het eerst voordat het een lopend spel
     beëindigt (optie Einde spel bevestigen).</translation>
    </message>
    <message>
        <source>[F] The main window comes back at the place where it was left.</source>
        <translation>[F] Het hoofdvenster komt terug op de plek waar het was
     achtergelaten.</translation>
    </message>
    <message>
        <source>[A] First version: the Standard game style, sounds, statistics, a
     manual and the About window, with the game in progress and the
     statistics kept in the saved-game file Fizzlebe.svg.</source>
        <translation>[A] Eerste versie: de spelstijl Standaard, geluiden, statistieken,
     een handleiding en het venster Over, met het lopende spel en de
     statistieken bewaard in het opgeslagen spel Fizzlebe.svg.</translation>
    </message>
</context>
<context>
    <name>VersionHistoryWindow</name>
    <message>
        <source>Fizzlebead - Version History</source>
        <translation>Fizzlebead - Versiegeschiedenis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
