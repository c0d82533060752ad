<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Fizzlebead - About</source>
        <translation>Fizzlebead - O programie</translation>
    </message>
    <message>
        <source>Fizzlebead</source>
        <translation>Fizzlebead</translation>
    </message>
    <message>
        <source>by the Fizzlebead developers</source>
        <translation>twórcy Fizzlebead</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Wersja: %1</translation>
    </message>
    <message>
        <source>   Fizzlebead grew out of the classic puzzle of bursting blocks of like-coloured pieces.</source>
        <translation>   Fizzlebead wywodzi się z klasycznej łamigłówki, w której zbija się bloki elementów tego samego koloru.</translation>
    </message>
    <message>
        <source>   Written by the Fizzlebead developers. Version 1.00 was first made in January 2025; later changes are listed in the Version History.</source>
        <translation>   Napisany przez twórców Fizzlebead. Wersja 1.00 powstała w styczniu 2025 r.; późniejsze zmiany opisuje historia wersji.</translation>
    </message>
    <message>
        <source>   Fizzlebead may be copied and shared freely. Whoever changes its files must say so and must not pass the result on as the original game.</source>
        <translation>   Fizzlebead można swobodnie kopiować i udostępniać. Kto zmienia jego pliki, musi to zaznaczyć i nie może rozpowszechniać wyniku jako oryginalnej gry.</translation>
    </message>
    <message>
        <source>   The rules were settled over many test games so that patience pays: one large block brings far more points than several small ones.</source>
        <translation>   Zasady ustalono w wielu grach testowych tak, by cierpliwość się opłacała: jeden duży blok daje znacznie więcej punktów niż kilka małych.</translation>
    </message>
    <message>
        <source>   Suggestions and error reports are welcome in the project&apos;s issue tracker.</source>
        <translation>   Sugestie i zgłoszenia błędów są mile widziane w systemie zgłoszeń projektu.</translation>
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
            <numerusform>%n kulka, kolor %1</numerusform>
            <numerusform>%n kulki, kolor %1</numerusform>
            <numerusform>%n kulek, kolor %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkty</numerusform>
            <numerusform>%n punktów</numerusform>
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
        <translation>Teraz %1</translation>
    </message>
    <message>
        <source>%1, highlighted</source>
        <translation>%1, wyróżniony</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <translation>Wynik %1, %2</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Wynik %1</translation>
    </message>
    <message>
        <source>Block of %1</source>
        <translation>Blok: %1</translation>
    </message>
    <message>
        <source>Single %1 ball, no block</source>
        <translation>Pojedyncza kulka, kolor %1, brak bloku</translation>
    </message>
    <message>
        <source>Empty cell, no ball</source>
        <translation>Puste pole, brak kulki</translation>
    </message>
    <message>
        <source>Highlight removed</source>
        <translation>Wyróżnienie usunięte</translation>
    </message>
    <message numerus="yes">
        <source>Burst %n %1, %2</source>
        <translation>
            <numerusform>Zbito %n kulkę, kolor %1, %2</numerusform>
            <numerusform>Zbito %n kulki, kolor %1, %2</numerusform>
            <numerusform>Zbito %n kulek, kolor %1, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Cofnięto</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nie ma czego cofnąć</translation>
    </message>
    <message>
        <source>Edge of the board</source>
        <translation>Krawędź planszy</translation>
    </message>
    <message>
        <source>New game, %1</source>
        <translation>Nowa gra, %1</translation>
    </message>
    <message>
        <source>Next column empty</source>
        <translation>Następna kolumna pusta</translation>
    </message>
    <message>
        <source>Board cleared</source>
        <translation>Plansza oczyszczona</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>Nie ma już bloków</translation>
    </message>
    <message>
        <source>Balls left: %1, breaker bonus %2, total %3</source>
        <translation>Pozostałe kulki: %1, premia za oczyszczenie %2, razem %3</translation>
    </message>
    <message numerus="yes">
        <source>Hint: %n %1 at column %2, row %3</source>
        <translation>
            <numerusform>Podpowiedź: %n kulka, kolor %1, w kolumnie %2, wierszu %3</numerusform>
            <numerusform>Podpowiedź: %n kulki, kolor %1, w kolumnie %2, wierszu %3</numerusform>
            <numerusform>Podpowiedź: %n kulek, kolor %1, w kolumnie %2, wierszu %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>a cell: its colour, its column, its row</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Next column, top to bottom: %1</source>
        <translation>Następna kolumna, od góry do dołu: %1</translation>
    </message>
    <message>
        <source>Guest game, not counted</source>
        <translation>Gra gościa, nie jest liczona</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
</context>
<context>
    <name>BoardNumberDialog</name>
    <message>
        <source>Board Number</source>
        <translation>Numer planszy</translation>
    </message>
    <message>
        <source>This board:</source>
        <translation>Ta plansza:</translation>
    </message>
    <message>
        <source>This game was saved before boards had numbers.</source>
        <translation>Ta gra została zapisana, zanim plansze miały numery.</translation>
    </message>
    <message>
        <source>Play board &amp;number:</source>
        <translation>&amp;Numer planszy do gry:</translation>
    </message>
    <message>
        <source>Number of the board to play</source>
        <translation>Numer planszy, w którą chcesz zagrać</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Graj</translation>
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
            <numerusform>%n kulka, kolor %1, w kolumnie %2, wierszu %3</numerusform>
            <numerusform>%n kulki, kolor %1, w kolumnie %2, wierszu %3</numerusform>
            <numerusform>%n kulek, kolor %1, w kolumnie %2, wierszu %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>Column %1, top to bottom: %2</source>
        <translation>Kolumna %1, od góry do dołu: %2</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>Nie ma już bloków</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the blocks of a list</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Blocks: %1, best first: %2</source>
        <translation>Bloki: %1, najlepsze najpierw: %2</translation>
    </message>
    <message>
        <source>Balls left: %1, blocks: %2</source>
        <translation>Pozostałe kulki: %1, bloki: %2</translation>
    </message>
    <message>
        <source>Clear %1 more for the bonus</source>
        <translation>Zbij jeszcze %1, by dostać premię</translation>
    </message>
    <message>
        <source>Bonus now %1 points</source>
        <translation>Premia teraz: %1 punktów</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 z %2: %3</translation>
    </message>
    <message>
        <source>No %1 ball</source>
        <translation>Brak kulek, kolor %1</translation>
    </message>
</context>
<context>
    <name>ColourInSentence</name>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>purpurowy</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusta</translation>
    </message>
</context>
<context>
    <name>ColourWord</name>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>purpurowy</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Puste</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>High Score!</source>
        <translation>Nowy rekord!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Koniec gry!</translation>
    </message>
</context>
<context>
    <name>GameOverDialog</name>
    <message>
        <source>Game Over!</source>
        <translation>Koniec gry!</translation>
    </message>
    <message>
        <source>Game Score:</source>
        <translation>Wynik gry:</translation>
    </message>
    <message>
        <source>Breaker Bonus:</source>
        <translation>Premia za oczyszczenie:</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>Wynik łączny:</translation>
    </message>
    <message>
        <source>Average Score:</source>
        <translation>Średni wynik:</translation>
    </message>
    <message>
        <source>Games Played:</source>
        <translation>Rozegrane gry:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Board %1: par not known yet</source>
        <translation>Plansza %1: par jeszcze nieznany</translation>
    </message>
    <message>
        <source>Board %1: par so far %2</source>
        <translation>Plansza %1: par na razie %2</translation>
    </message>
    <message>
        <source>Board %1: par %2</source>
        <translation>Plansza %1: par %2</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>   Fizzlebead Help</source>
        <translation>   Pomoc programu Fizzlebead</translation>
    </message>
    <message>
        <source>   Contents:</source>
        <translation>   Spis treści:</translation>
    </message>
    <message>
        <source>1. Playing Fizzlebead</source>
        <translation>1. Jak grać w Fizzlebead</translation>
    </message>
    <message>
        <source>2. Setting Fizzlebead Options</source>
        <translation>2. Ustawianie opcji Fizzlebead</translation>
    </message>
    <message>
        <source>3. Statistics</source>
        <translation>3. Statystyki</translation>
    </message>
    <message>
        <source>4. The View Menu</source>
        <translation>4. Menu Widok</translation>
    </message>
    <message>
        <source>5. Playing with the Keyboard</source>
        <translation>5. Gra przy użyciu klawiatury</translation>
    </message>
    <message>
        <source>   1. Playing Fizzlebead</source>
        <translation>   1. Jak grać w Fizzlebead</translation>
    </message>
    <message>
        <source>   The board holds fizzlebeads of five colours, 11 columns wide and
12 rows high. Your aim is to line up fizzlebeads of the same colour
into large blocks before you burst them: the more fizzlebeads a
block holds, the more points it brings. A block of n fizzlebeads is
worth n x (n - 1) points, so one block of ten (90 points) beats five
blocks of two (10 points in all). Plan ahead: bursting a small block
first can join two parts of a larger block.</source>
        <translation>   Na planszy leżą kulki w pięciu kolorach, 11 kolumn na 12 wierszy.
Celem gry jest zebranie kulek tego samego koloru w duże bloki, zanim
się je zbije: im więcej kulek ma blok, tym więcej punktów przynosi.
Blok z n kulek jest wart n x (n - 1) punktów, więc jeden blok z
dziesięciu kulek (90 punktów) jest lepszy niż pięć bloków z dwóch
(razem 10 punktów). Planuj naprzód: zbicie najpierw małego bloku
może połączyć dwie części większego.</translation>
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
        <translation>   Aby zbić blok, kulka musi stykać się z co najmniej jedną kulką
swojego koloru po lewej lub po prawej stronie, powyżej lub poniżej.
Pierwsze kliknięcie wyróżnia cały blok, do którego należy, a obok
pojawia się nowa kulka z liczbą punktów, jaką przyniósłby ten blok.
Drugie kliknięcie wyróżnionego bloku zbija go: kulki powyżej
spadają, a plansza się zsuwa. Kliknięcie w dowolnym innym miejscu
tylko usuwa wyróżnienie. Gdy w oknie Opcje zaznaczono „Pokazuj
zbijanie”, widać, jak blok się rozpada, zanim zniknie. Gra kończy
się, gdy żadne dwie sąsiednie kulki nie mają już tego samego koloru.</translation>
    </message>
    <message>
        <source>   Breaker Bonus. Leave fewer than 5 unburst fizzlebeads on the
board and you earn more points at the end of the game: 100 points
for a cleared board, and 80, 60, 40 or 20 points for 1, 2, 3 or 4
fizzlebeads left. The bonus is added to the game&apos;s total in the Game
Over window, and the total is what the statistics count.</source>
        <translation>   Premia za oczyszczenie. Jeśli na planszy zostanie mniej niż 5
kulek, na koniec gry dostajesz dodatkowe punkty: 100 punktów za
pustą planszę oraz 80, 60, 40 lub 20 punktów, gdy zostanie 1, 2, 3
lub 4 kulki. Premia jest dodawana do sumy gry w oknie „Koniec gry!”
i to ta suma trafia do statystyk.</translation>
    </message>
    <message>
        <source>   Undo. The last move can be taken back with the Undo button beside
the score, or with Undo in the Options menu (Ctrl+Z). Undo takes
back the points too and, in Continuous and MegaShift, the new
columns. Only one move can be taken back, and not once the game has
ended.</source>
        <translation>   Cofnij. Ostatni ruch można cofnąć przyciskiem Cofnij obok wyniku
albo poleceniem Cofnij w menu Opcje (Ctrl+Z). Cofnięcie odbiera też
punkty, a w stylach Ciągły i Megaprzesuwny także nowe kolumny.
Można cofnąć tylko jeden ruch i nie można tego zrobić po zakończeniu
gry.</translation>
    </message>
    <message>
        <source>   Hint. Choose Hint in the Game menu (or press Ctrl+H) and the game
searches for the block that leads to the best final score, breaker
bonus included, and highlights it as a click would. The keyboard
cursor moves onto it, so Space or Enter bursts it. The search sees
only what you see: the board and, in Continuous and MegaShift, the
next column in the bar. A click, a key or a menu command while it
thinks stops it.</source>
        <translation>   Podpowiedź. Wybierz Podpowiedź w menu Gra (lub naciśnij Ctrl+H),
a gra poszuka bloku, który prowadzi do najlepszego wyniku końcowego,
łącznie z premią za oczyszczenie, i wyróżni go tak jak kliknięcie.
Kursor klawiatury przechodzi na ten blok, więc Spacja lub Enter go
zbija. Wyszukiwanie widzi tylko to, co ty: planszę, a w stylach
Ciągły i Megaprzesuwny także następną kolumnę na pasku.
Kliknięcie, klawisz lub polecenie menu w trakcie namysłu przerywa
wyszukiwanie.</translation>
    </message>
    <message>
        <source>   2. Setting Fizzlebead Options</source>
        <translation>   2. Ustawianie opcji Fizzlebead</translation>
    </message>
    <message>
        <source>   To open the Options window:</source>
        <translation>   Aby otworzyć okno Opcje:</translation>
    </message>
    <message>
        <source>- Click Options in the menu bar.</source>
        <translation>- Kliknij Opcje na pasku menu.</translation>
    </message>
    <message>
        <source>- Choose Options... (or press Ctrl+O).</source>
        <translation>- Wybierz Opcje… (lub naciśnij Ctrl+O).</translation>
    </message>
    <message>
        <source>- Change the settings, then click OK or press Enter.</source>
        <translation>- Zmień ustawienia, a następnie kliknij OK lub naciśnij Enter.</translation>
    </message>
    <message>
        <source>   Every way of closing the window (OK, Enter, Esc or the close
button of its title bar) keeps your changes. The options:</source>
        <translation>   Każdy sposób zamknięcia okna (OK, Enter, Esc lub przycisk
zamykania na pasku tytułu) zachowuje zmiany. Opcje:</translation>
    </message>
    <message>
        <source>    - Play Sounds: plays a sound when fizzlebeads burst, when a move
      is undone, when a game ends and when a new game begins.</source>
        <translation>    - Odtwarzaj dźwięki: odtwarza dźwięk, gdy kulki zostają zbite,
      gdy ruch zostaje cofnięty, gdy gra się kończy i gdy zaczyna
      się nowa gra.</translation>
    </message>
    <message>
        <source>    - Confirm End Game: asks a confirmation question before the
      current game is ended by New Game; the game that follows a
      finished game starts without a question.</source>
        <translation>    - Potwierdzaj koniec gry: prosi o potwierdzenie, zanim polecenie
      Nowa gra zakończy bieżącą grę; gra następująca po zakończonej
      grze zaczyna się bez pytania.</translation>
    </message>
    <message>
        <source>    - Guest Mode: guests play without affecting the statistics.
      Ticking it makes the current game a guest game at once;
      clearing it affects only games started afterwards. At the end
      of a guest game the window shows --- for the average and the
      games played.</source>
        <translation>    - Tryb gościa: goście grają bez wpływu na statystyki.
      Zaznaczenie tej opcji od razu zmienia bieżącą grę w grę
      gościa; odznaczenie dotyczy tylko gier rozpoczętych później.
      Na końcu gry gościa okno pokazuje --- zamiast średniej i
      liczby rozegranych gier.</translation>
    </message>
    <message>
        <source>    - Game Style: affects only games started afterwards. The styles:</source>
        <translation>    - Styl gry: dotyczy tylko gier rozpoczętych później. Style:</translation>
    </message>
    <message>
        <source>        - Standard: a set number of fizzlebeads that never grows;
          the columns close up towards the right.</source>
        <translation>        - Standardowy: stała liczba kulek, która nigdy nie rośnie;
          kolumny zsuwają się w prawo.</translation>
    </message>
    <message>
        <source>        - Continuous: whenever a vertical set is burst and the rest
          have shifted right, a new random column pops up on the
          left, so a game can go on for a long time. A bar below the
          board shows the next column.</source>
        <translation>        - Ciągły: za każdym razem, gdy zostanie zbita cała kolumna,
          a reszta przesunie się w prawo, po lewej stronie pojawia
          się nowa losowa kolumna, więc gra może trwać długo. Pasek
          pod planszą pokazuje następną kolumnę.</translation>
    </message>
    <message>
        <source>        - Shifter: after a burst all remaining fizzlebeads above and
          to the left shift down and to the right.</source>
        <translation>        - Przesuwny: po zbiciu wszystkie pozostałe kulki powyżej i
          po lewej przesuwają się w dół i w prawo.</translation>
    </message>
    <message>
        <source>        - MegaShift: Shifter and Continuous together: fizzlebeads
          shift down and right while empty columns fill on the left.</source>
        <translation>        - Megaprzesuwny: Przesuwny i Ciągły naraz: kulki
          przesuwają się w dół i w prawo, a puste kolumny wypełniają
          się od lewej.</translation>
    </message>
    <message>
        <source>   3. Statistics </source>
        <translation>   3. Statystyki</translation>
    </message>
    <message>
        <source>   Statistics are recorded for each game style separately and kept
with the game in progress in the file Fizzlebe.svg; guest games are
not counted. To open the Statistics window:</source>
        <translation>   Statystyki są prowadzone osobno dla każdego stylu gry i
zapisywane razem z bieżącą grą w pliku Fizzlebe.svg; gry gościa nie
są liczone. Aby otworzyć okno Statystyki:</translation>
    </message>
    <message>
        <source>- Choose Statistics... (or press Ctrl+S).</source>
        <translation>- Wybierz Statystyki… (lub naciśnij Ctrl+S).</translation>
    </message>
    <message>
        <source>   For each style the window shows three figures:</source>
        <translation>   Dla każdego stylu okno pokazuje trzy wartości:</translation>
    </message>
    <message>
        <source>- Games: the number of games played.</source>
        <translation>- Gry: liczba rozegranych gier.</translation>
    </message>
    <message>
        <source>- Average: the average score over the style&apos;s games, with
  two decimals when Display Decimal Averages is ticked.</source>
        <translation>- Średnia: średni wynik gier w danym stylu, z dwoma miejscami po
  przecinku, gdy zaznaczono „Średnie z częścią dziesiętną”.</translation>
    </message>
    <message>
        <source>- High: the style&apos;s high score.</source>
        <translation>- Rekord: najwyższy wynik w danym stylu.</translation>
    </message>
    <message>
        <source>   Scores count the breaker bonus. The Reset button, after a
confirmation, clears all the statistics of every style. The game in
progress and the options stay as they are.</source>
        <translation>   Wyniki obejmują premię za oczyszczenie. Przycisk Wyzeruj, po
potwierdzeniu, kasuje wszystkie statystyki wszystkich stylów.
Bieżąca gra i opcje pozostają bez zmian.</translation>
    </message>
    <message>
        <source>   4. The View Menu</source>
        <translation>   4. Menu Widok</translation>
    </message>
    <message>
        <source>   The View menu changes how the game looks. Both choices are kept
with the game in progress in the file Fizzlebe.svg.</source>
        <translation>   Menu Widok zmienia wygląd gry. Oba wybory są zapisywane razem z
bieżącą grą w pliku Fizzlebe.svg.</translation>
    </message>
    <message>
        <source>- Zoom In (Ctrl++ or Ctrl+=): draws every window of the game two,
  three or four times as large, each dot a crisp square. Zoom In is
  greyed out when the next size would not fit on the screen.</source>
        <translation>- Powiększ (Ctrl++ lub Ctrl+=): rysuje każde okno gry dwa, trzy lub
  cztery razy większe, każdy punkt jako ostry kwadrat. Powiększ jest
  wyszarzone, gdy następny rozmiar nie zmieściłby się na ekranie.</translation>
    </message>
    <message>
        <source>- Zoom Out (Ctrl+-): one size smaller again.</source>
        <translation>- Pomniejsz (Ctrl+-): z powrotem o jeden rozmiar mniej.</translation>
    </message>
    <message>
        <source>- Normal Size (Ctrl+0): back to the size the game was made for.</source>
        <translation>- Normalny rozmiar (Ctrl+0): powrót do rozmiaru, dla którego gra
  została stworzona.</translation>
    </message>
    <message>
        <source>- Shapes on Balls: a small symbol on every fizzlebead, one shape for
  each colour, so the colours can be told apart without seeing them:
  a ring on blue, a square on magenta, a triangle on green, a plus
  on red and a cross on yellow. The next column and the bursts show
  them too.</source>
        <translation>- Kształty na kulkach: mały symbol na każdej kulce, jeden kształt
  dla każdego koloru, aby można było odróżnić kolory bez ich
  widzenia: pierścień na niebieskiej, kwadrat na purpurowej, trójkąt
  na zielonej, plus na czerwonej i krzyżyk na żółtej. Pokazują je
  także następna kolumna i zbijane kulki.</translation>
    </message>
    <message>
        <source>   5. Playing with the Keyboard</source>
        <translation>   5. Gra przy użyciu klawiatury</translation>
    </message>
    <message>
        <source>   An arrow key shows a cursor on the board, a dashed black and
white frame inside a cell, first where the mouse last let go or on
the bottom-left cell; further arrows move it one cell, Home and End
to the ends of its row. Space or Enter acts on the cursor&apos;s cell as
a click there does. A click on the board hides the cursor until the
next arrow key.</source>
        <translation>   Klawisz strzałki pokazuje na planszy kursor, przerywaną
czarno-białą ramkę wewnątrz pola, najpierw tam, gdzie ostatnio
puszczono przycisk myszy, albo na polu w lewym dolnym rogu; kolejne
strzałki przesuwają go o jedno pole, a Home i End na końce jego
wiersza. Spacja lub Enter działa na pole kursora tak jak kliknięcie
w to miejsce. Kliknięcie planszy ukrywa kursor aż do następnego
naciśnięcia strzałki.</translation>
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
        <translation>   Z czytnikiem ekranu, takim jak Orca, pole pod kursorem ma fokus
zawsze, gdy okno gry jest aktywne, od startu i po każdym menu i
oknie; pierwsza strzałka rusza z tego pola. Pole jest odczytywane
według koloru, wyróżnienia, a potem kolumny i wiersza: „Żółty,
wyróżniony, 4, 5”. Każda strzałka odczytuje nowe pole, a gdy kursor
nie może iść dalej, mówi „Krawędź planszy”. Spacja lub Enter mówi
jednym zdaniem, co się stało: „Blok: 10 kulek, kolor żółty, 90
punktów”, „Pojedyncza kulka, kolor żółty, brak bloku”, „Wyróżnienie
usunięte” lub „Zbito 10 kulek, kolor żółty, 90 punktów. Wynik 90.
Teraz purpurowy”; zdanie kończy się kolorem, który jest teraz pod
kursorem, a w stylach Ciągły i Megaprzesuwny następną kolumną, gdy
się zmienia, odczytaną od góry do dołu, tak jak stanie na planszy.
Ctrl+Z mówi „Cofnięto” i wynik albo „Nie ma czego cofnąć”. Wynik i
styl stanowią pasek stanu okna („Wynik 90, Standardowy”), a okno
„Koniec gry!” przy otwarciu odczytuje pozostałe kulki, premię i
sumę. Plansza zostawia klawisz Enter na klawiaturze numerycznej
poleceniom czytnika ekranu.</translation>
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
        <translation>   Klawisze, które od razu czytają planszę: R czyta wiersz kursora,
a C jego kolumnę jako ciągi kolorów („Wiersz 11: 4× zielony, żółty,
2× niebieski, 4× puste”); B wymienia największe bloki, najlepsze
najpierw, z punktami i miejscami; N przenosi kursor do następnego z
tych bloków, a K do następnego bloku wzdłuż wierszy; klawisze od 1
do 5 przenoszą go do następnej kulki niebieskiej, purpurowej,
zielonej, czerwonej lub żółtej; L podaje pozostałe kulki i bloki
oraz ile kulek trzeba jeszcze zbić dla premii. Gdy czytnik ekranu
jest aktywny, Esc lub Alt+F4 pytają przed zamknięciem gry (domyślnie
Nie); gra jest zapisywana w każdym przypadku.</translation>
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
        <translation>   Numerowane plansze. Każda plansza ma numer o co najwyżej siedmiu
cyfrach, a numer razem ze stylem ustala planszę oraz, w stylach
Ciągły i Megaprzesuwny, każdą kolumnę, która wejdzie, cokolwiek
zrobisz. W menu Gra polecenie Rozpocznij planszę od nowa (Ctrl+R)
rozdaje planszę z ekranu jeszcze raz od początku; Numer planszy…
pokazuje numer planszy, do skopiowania i udostępnienia, i rozpoczyna
planszę o wpisanym numerze w stylu wybranym dla następnej gry;
Plansza dnia rozpoczyna planszę dzisiejszej daty, tego dnia taką
samą dla wszystkich graczy. Oba pytają najpierw, tak jak Nowa gra.
Gra zapisana, zanim plansze miały numery, nie ma numeru i wtedy
polecenie Rozpocznij planszę od nowa jest wyszarzone.</translation>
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
        <translation>   Par. Gdy grasz na numerowanej planszy, gra rozgrywa w tle tę samą
planszę od początku, znając każdą kolumnę, która wejdzie, tym samym
wyszukiwaniem co podpowiedź: kilka sekund z najniższym priorytetem,
z przerwą, gdy klikasz lub piszesz i gdy podpowiedź myśli. Jej
najlepszy wynik końcowy z premią to par planszy: okno końca gry
pokazuje go w osobnym wierszu pod przyciskiem, a okno Numer planszy
też go pokazuje, „na razie”, dopóki wyszukiwanie trwa.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Fizzlebead - Manual</source>
        <translation>Fizzlebead - Podręcznik</translation>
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
        <translation>&amp;Podpowiedź</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Zakończ program</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcje…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statystyki…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Powiększ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>P&amp;omniejsz</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Normalny rozmiar</translation>
    </message>
    <message>
        <source>&amp;Shapes on Balls</source>
        <translation>&amp;Kształty na kulkach</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>P&amp;odręcznik…</translation>
    </message>
    <message>
        <source>&amp;Version History...</source>
        <translation>&amp;Historia wersji…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>O &amp;programie…</translation>
    </message>
    <message>
        <source>&amp;Restart Board</source>
        <translation>Rozpocznij planszę od &amp;nowa</translation>
    </message>
    <message>
        <source>&amp;Board Number...</source>
        <translation>N&amp;umer planszy…</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>Plansza &amp;dnia</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Zakończ bez zapisywania</translation>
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
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Odtwarzaj dźwięki</translation>
    </message>
    <message>
        <source>Confirm End Game</source>
        <translation>Potwierdzaj koniec gry</translation>
    </message>
    <message>
        <source>Display Decimal Averages</source>
        <translation>Średnie z częścią dziesiętną</translation>
    </message>
    <message>
        <source>Display Bursts</source>
        <translation>Pokazuj zbijanie</translation>
    </message>
    <message>
        <source>Guest Mode</source>
        <translation>Tryb gościa</translation>
    </message>
    <message>
        <source>Game style:</source>
        <translation>Styl gry:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Ciągły</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Przesuwny</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>Megaprzesuwny</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies to the next game</source>
        <translation>Obowiązuje od następnej gry</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to begin a new game?</source>
        <translation>Czy na pewno chcesz rozpocząć nową grę?</translation>
    </message>
    <message>
        <source>Do you really want to reset your statistics?</source>
        <translation>Czy na pewno chcesz wyzerować statystyki?</translation>
    </message>
    <message>
        <source>Do you really want to quit? The game is saved for next time.</source>
        <translation>Czy na pewno chcesz zakończyć? Gra zostanie zapisana na następny raz.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>to potok nazwany, a nie plik</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>to urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>to gniazdo, a nie plik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>

The old file is kept as %1.</source>
        <translation>

Stary plik zachowano jako %1.</translation>
    </message>
    <message>
        <source>

It cannot be moved aside to %1: %2. It is left as it is, and this game will not be saved.</source>
        <translation>

Nie można go przenieść do %1: %2. Pozostaje bez zmian, a ta gra nie zostanie zapisana.</translation>
    </message>
    <message>
        <source>Cannot find a saved game file in the local directory. A new file will be created with default settings.</source>
        <translation>W katalogu lokalnym nie ma pliku zapisanej gry. Zostanie utworzony nowy plik z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>The file version of your saved game is incompatible with the program. All your saved game data will be reseted.</source>
        <translation>Wersja pliku zapisanej gry jest niezgodna z programem. Wszystkie dane zapisanej gry zostaną wyzerowane.</translation>
    </message>
    <message>
        <source>Cannot read the saved game file %1: %2. A new game with default settings begins.</source>
        <translation>Nie można odczytać pliku zapisanej gry %1: %2. Rozpoczyna się nowa gra z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>Cannot create the saved game file %1: %2.</source>
        <translation>Nie można utworzyć pliku zapisanej gry %1: %2.</translation>
    </message>
    <message>
        <source>The game was not saved. The file %1 could not be used at start-up and cannot be moved aside to %2: %3. It is left as it was.</source>
        <translation>Gra nie została zapisana. Pliku %1 nie dało się użyć przy uruchomieniu i nie można go przenieść do %2: %3. Pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: %2.

</source>
        <translation>Nie można zapisać gry w %1: %2.

</translation>
    </message>
    <message>
        <source>The previous saved game is unchanged.</source>
        <translation>Poprzednia zapisana gra pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>There is no earlier saved game file in its place.</source>
        <translation>W tym miejscu nie ma wcześniejszego pliku zapisanej gry.</translation>
    </message>
    <message>
        <source>Fizzlebead is already running with the saved game file %1.

Only one copy at a time can keep the saved game, so this one closes and leaves the file as it is.</source>
        <translation>Fizzlebead jest już uruchomiony z plikiem zapisanej gry %1.

Z zapisanej gry może naraz korzystać tylko jedna kopia programu, więc ta zostanie zamknięta i pozostawi plik bez zmian.</translation>
    </message>
    <message>
        <source>something else took the file&apos;s place</source>
        <translation>coś innego zajęło miejsce pliku</translation>
    </message>
    <message>
        <source>the folder %1 cannot be locked (%2), nor a lock file in it (%3)</source>
        <translation>nie można zablokować folderu %1 (%2) ani pliku blokady w nim (%3)</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 no longer exists.</source>
        <translation>Nie można zapisać gry w %1: folder %2 już nie istnieje.</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: something that is not this game&apos;s saved game took its place and cannot be moved aside to %2: %3. It is left as it is.</source>
        <translation>Nie można zapisać gry w %1: jego miejsce zajęło coś, co nie jest zapisem gry Fizzlebead, i nie można tego przenieść do %2: %3. Pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Something that is not this game&apos;s saved game had taken the place of %1. It is kept as %2, and the game is saved in a new file.</source>
        <translation>Miejsce pliku %1 zajęło coś, co nie jest zapisem gry Fizzlebead. Zachowano to jako %2, a gra zostaje zapisana w nowym pliku.</translation>
    </message>
    <message>
        <source>Fizzlebead cannot make sure that no other copy of it uses the saved game file %1: %2.

The game goes on. If another copy runs on the same file, the one that closes last keeps its game and the other&apos;s is lost.</source>
        <translation>Fizzlebead nie może upewnić się, że żadna inna kopia nie używa pliku zapisanej gry %1: %2.

Gra toczy się dalej. Jeśli inna kopia korzysta z tego samego pliku, ta, która zamknie się ostatnia, zachowa swoją grę, a gra drugiej przepadnie.</translation>
    </message>
    <message>
        <source>Fizzlebead cannot keep its saved game in its data folder: %1.

This time the saved game file is the one in %2.</source>
        <translation>Fizzlebead nie może przechowywać zapisanej gry w swoim folderze danych: %1.

Tym razem plikiem zapisanej gry jest ten w %2.</translation>
    </message>
    <message>
        <source>Cannot bring the saved game file %1 into the data folder %2: %3.

The file is left where it is, unchanged, and a new game begins in the data folder.</source>
        <translation>Nie można przenieść pliku zapisanej gry %1 do folderu danych %2: %3.

Plik pozostaje bez zmian tam, gdzie jest, a w folderze danych zaczyna się nowa gra.</translation>
    </message>
    <message>
        <source>the folder no longer exists</source>
        <translation>folder już nie istnieje</translation>
    </message>
    <message>
        <source>something else keeps taking the file&apos;s place</source>
        <translation>coś innego wciąż zajmuje miejsce pliku</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside: %1</source>
        <translation>jest uszkodzony i nie można go odłożyć na bok: %1</translation>
    </message>
    <message>
        <source>it is another program&apos;s file</source>
        <translation>to plik innego programu</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it</source>
        <translation>zapisała go nowsza wersja gry</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>jest uszkodzony</translation>
    </message>
    <message>
        <source>another folder took the place of the one the game started in</source>
        <translation>miejsce folderu, w którym uruchomiono grę, zajął inny folder</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a file</source>
        <translation>to dowiązanie symboliczne, a nie plik</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder</source>
        <translation>ani XDG_DATA_HOME, ani HOME nie wskazuje folderu</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>nie można utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>cannot enter the folder %1: %2</source>
        <translation>nie można wejść do folderu %1: %2</translation>
    </message>
    <message>
        <source>it is longer than a saved game</source>
        <translation>jest dłuższy niż zapisana gra</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 is no longer the one the game started in. It was moved or replaced while the game ran, and what is there now is left as it is.</source>
        <translation>Nie można zapisać gry w %1: folder %2 nie jest już tym, w którym uruchomiono grę. Został przeniesiony lub zastąpiony w trakcie gry, a to, co się tam teraz znajduje, pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s additional data in %1: %2. What is there is left as it is; the saved game is not affected.</source>
        <translation>Nie można zachować dodatkowych danych gry w %1: %2. To, co się tam znajduje, pozostaje bez zmian; zapisana gra nie jest naruszona.</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Ciągły</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Przesuwny</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>Megaprzesuwny</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyzeruj</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Score:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
</context>
<context>
    <name>Styles</name>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Ciągły</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Przesuwny</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>Megaprzesuwny</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>Megaprzesuwny</translation>
    </message>
</context>
<context>
    <name>VersionHistory</name>
    <message>
        <source>   Fizzlebead Version History</source>
        <translation>   Historia wersji programu Fizzlebead</translation>
    </message>
    <message>
        <source>   Description of the symbols:</source>
        <translation>   Znaczenie symboli:</translation>
    </message>
    <message>
        <source>[A] - Added</source>
        <translation>[A] - Dodano</translation>
    </message>
    <message>
        <source>[R] - Removed</source>
        <translation>[R] - Usunięto</translation>
    </message>
    <message>
        <source>[C] - Changed</source>
        <translation>[C] - Zmieniono</translation>
    </message>
    <message>
        <source>[F] - Fixed</source>
        <translation>[F] - Poprawiono</translation>
    </message>
    <message>
        <source>[A] Hint in the Game menu (Ctrl+H) highlights the block that leads
     to the best final score it can find.</source>
        <translation>[A] Podpowiedź w menu Gra (Ctrl+H) wyróżnia blok, który prowadzi do
     najlepszego wyniku końcowego, jaki udaje się jej znaleźć.</translation>
    </message>
    <message>
        <source>[A] Fizzlebead speaks German, French, Spanish, Italian, Brazilian
     Portuguese, Dutch, Polish, Russian, Japanese and Simplified
     Chinese, in the language of the system.</source>
        <translation>[A] Fizzlebead mówi po niemiecku, francusku, hiszpańsku, włosku,
     portugalsku (w odmianie brazylijskiej), niderlandzku, polsku,
     rosyjsku, japońsku i chińsku (pismo uproszczone), w języku
     systemu.</translation>
    </message>
    <message>
        <source>[A] With a screen reader such as Orca, every cell, every move and
     the end of a game are spoken in one short sentence.</source>
        <translation>[A] Z czytnikiem ekranu, takim jak Orca, każde pole, każdy ruch i
     koniec gry są odczytywane jednym krótkim zdaniem.</translation>
    </message>
    <message>
        <source>[F] The main window keeps its place under every window manager:
     restart after restart and zoom after zoom it comes back where
     it was left, with its title bar on the screen.</source>
        <translation>[F] Okno główne zachowuje swoje miejsce w każdym menedżerze okien:
     po każdym ponownym uruchomieniu i każdej zmianie powiększenia
     wraca tam, gdzie je zostawiono, z paskiem tytułu na ekranie.</translation>
    </message>
    <message>
        <source>[F] The Options, Statistics and Game Over windows stay above the
     main window they belong to, and no title-bar button can end
     the game without saving it.</source>
        <translation>[F] Okna Opcje, Statystyki i „Koniec gry!” pozostają nad oknem
     głównym, do którego należą, a żaden przycisk na pasku tytułu
     nie może zakończyć gry bez jej zapisania.</translation>
    </message>
    <message>
        <source>[C] The zoom offers and restores only sizes that fit the screen.</source>
        <translation>[C] Powiększenie oferuje i przywraca tylko rozmiary mieszczące się
     na ekranie.</translation>
    </message>
    <message>
        <source>[F] The yellow fizzlebead&apos;s cross is as bold as the other shapes,
     and the points bubble is crisp at every zoom, with its digits
     clear of the circle.</source>
        <translation>[F] Krzyżyk na żółtej kulce jest tak samo gruby jak inne kształty, a
     dymek z punktami jest ostry przy każdym powiększeniu, z cyframi
     z dala od okręgu.</translation>
    </message>
    <message>
        <source>[C] Many smaller mends to play, to what a screen reader says and to
     keeping the saved game safe.</source>
        <translation>[C] Wiele mniejszych poprawek w grze, w tym, co mówi czytnik ekranu,
     oraz w bezpieczeństwie zapisanej gry.</translation>
    </message>
    <message>
        <source>[A] The View menu: Zoom In, Zoom Out and Normal Size draw every
     window two, three or four times as large, with crisp pictures.</source>
        <translation>[A] Menu Widok: Powiększ, Pomniejsz i Normalny rozmiar rysują każde
     okno dwa, trzy lub cztery razy większe, z ostrymi obrazami.</translation>
    </message>
    <message>
        <source>[A] Shapes on Balls: a symbol of its colour&apos;s own shape on every
     fizzlebead, so the colours can be told apart without seeing
     them.</source>
        <translation>[A] Kształty na kulkach: na każdej kulce symbol o kształcie
     właściwym dla jej koloru, aby można było odróżnić kolory bez
     ich widzenia.</translation>
    </message>
    <message>
        <source>[A] Play with the keyboard: the arrow keys, Home and End move a
     cursor over the board; Space or Enter acts on its ball as a
     mouse click does.</source>
        <translation>[A] Gra przy użyciu klawiatury: strzałki, Home i End przesuwają
     kursor po planszy; Spacja lub Enter działa na jego kulkę jak
     kliknięcie myszą.</translation>
    </message>
    <message>
        <source>[A] A screen reader reads the board cell by cell, the highlighted
     block, its points, the score and the next column.</source>
        <translation>[A] Czytnik ekranu odczytuje planszę pole po polu, wyróżniony blok,
     jego punkty, wynik i następną kolumnę.</translation>
    </message>
    <message>
        <source>[A] The undo button has a name a screen reader can speak.</source>
        <translation>[A] Przycisk Cofnij ma nazwę, którą czytnik ekranu może
     wypowiedzieć.</translation>
    </message>
    <message>
        <source>[F] The statistics are saved as soon as they are reset, so they stay
     cleared even when the program does not end normally.</source>
        <translation>[F] Statystyki są zapisywane zaraz po wyzerowaniu, więc pozostają
     wyzerowane nawet wtedy, gdy program nie zakończy się normalnie.</translation>
    </message>
    <message>
        <source>[C] The About window names the Fizzlebead developers and points to
     the project&apos;s issue tracker for suggestions and error reports.</source>
        <translation>[C] Okno O programie wymienia twórców Fizzlebead i odsyła do systemu
     zgłoszeń projektu w sprawie sugestii i zgłoszeń błędów.</translation>
    </message>
    <message>
        <source>[F] Closing the Options window with Esc while the game style list
     has the focus keeps the changes, as OK does.</source>
        <translation>[F] Zamknięcie okna Opcje klawiszem Esc, gdy lista stylów gry ma
     fokus, zachowuje zmiany, tak jak OK.</translation>
    </message>
    <message>
        <source>[A] Guest Mode: guests can play without affecting the statistics of
     the game styles.</source>
        <translation>[A] Tryb gościa: goście mogą grać bez wpływu na statystyki stylów
     gry.</translation>
    </message>
    <message>
        <source>[A] MegaShift, the game style that joins Shifter and Continuous.</source>
        <translation>[A] Megaprzesuwny, styl gry łączący Przesuwny i Ciągły.</translation>
    </message>
    <message>
        <source>[R] The sound played when a block is highlighted; sounds now mark
     bursts, undo and the start and end of a game.</source>
        <translation>[R] Dźwięk odtwarzany przy wyróżnieniu bloku; dźwięki oznaczają
     teraz zbijanie, cofanie oraz początek i koniec gry.</translation>
    </message>
    <message>
        <source>[A] Continuous game style, with a bar below the board that shows the
     next column.</source>
        <translation>[A] Styl gry Ciągły, z paskiem pod planszą, który pokazuje następną
     kolumnę.</translation>
    </message>
    <message>
        <source>[A] Shifter game style.</source>
        <translation>[A] Styl gry Przesuwny.</translation>
    </message>
    <message>
        <source>[A] Breaker bonus for leaving fewer than 5 fizzlebeads on the board.</source>
        <translation>[A] Premia za oczyszczenie, gdy na planszy zostanie mniej niż 5
     kulek.</translation>
    </message>
    <message>
        <source>[A] Undo button beside the score.</source>
        <translation>[A] Przycisk Cofnij obok wyniku.</translation>
    </message>
    <message>
        <source>[A] Option Display Decimal Averages for the Statistics and Game Over
     windows.</source>
        <translation>[A] Opcja Średnie z częścią dziesiętną dla okna Statystyki i okna
     końca gry.</translation>
    </message>
    <message>
        <source>[C] New Game asks before it ends a game in progress (option Confirm
     End Game).</source>
        <translation>[C] Nowa gra pyta, zanim zakończy trwającą grę (opcja Potwierdzaj
     koniec gry).</translation>
    </message>
    <message>
        <source>[F] The main window comes back at the place where it was left.</source>
        <translation>[F] Okno główne pojawia się z powrotem w miejscu, w którym je
     zostawiono.</translation>
    </message>
    <message>
        <source>[A] First version: the Standard game style, sounds, statistics, a
     manual and the About window, with the game in progress and the
     statistics kept in the saved-game file Fizzlebe.svg.</source>
        <translation>[A] Pierwsza wersja: styl gry Standardowy, dźwięki, statystyki,
     podręcznik i okno O programie; bieżąca gra i statystyki są
     zapisywane w pliku zapisu gry Fizzlebe.svg.</translation>
    </message>
</context>
<context>
    <name>VersionHistoryWindow</name>
    <message>
        <source>Fizzlebead - Version History</source>
        <translation>Fizzlebead - Historia wersji</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
