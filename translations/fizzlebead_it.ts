<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Fizzlebead - About</source>
        <translation>Fizzlebead - Informazioni</translation>
    </message>
    <message>
        <source>Fizzlebead</source>
        <translation>Fizzlebead</translation>
    </message>
    <message>
        <source>by the Fizzlebead developers</source>
        <translation>dagli sviluppatori di Fizzlebead</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <source>   Fizzlebead grew out of the classic puzzle of bursting blocks of like-coloured pieces.</source>
        <translation>   Fizzlebead nasce dal classico rompicapo in cui si fanno scoppiare blocchi di pezzi dello stesso colore.</translation>
    </message>
    <message>
        <source>   Written by the Fizzlebead developers. Version 1.00 was first made in January 2025; later changes are listed in the Version History.</source>
        <translation>   Scritto dagli sviluppatori di Fizzlebead. La versione 1.00 è nata nel gennaio 2025; le modifiche successive sono elencate nella cronologia delle versioni.</translation>
    </message>
    <message>
        <source>   Fizzlebead may be copied and shared freely. Whoever changes its files must say so and must not pass the result on as the original game.</source>
        <translation>   Fizzlebead può essere copiato e condiviso liberamente. Chi ne modifica i file deve dichiararlo e non può diffondere il risultato come il gioco originale.</translation>
    </message>
    <message>
        <source>   The rules were settled over many test games so that patience pays: one large block brings far more points than several small ones.</source>
        <translation>   Le regole sono state fissate dopo molte partite di prova perché la pazienza venga premiata: un blocco grande vale molti più punti di tanti piccoli.</translation>
    </message>
    <message>
        <source>   Suggestions and error reports are welcome in the project&apos;s issue tracker.</source>
        <translation>   Suggerimenti e segnalazioni di errori sono benvenuti nel sistema di segnalazione dei problemi del progetto.</translation>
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
            <numerusform>%n biglia %1</numerusform>
            <numerusform>%n biglie %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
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
        <translation>Ora %1</translation>
    </message>
    <message>
        <source>%1, highlighted</source>
        <translation>%1, evidenziato</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <translation>Punteggio %1, %2</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punteggio %1</translation>
    </message>
    <message>
        <source>Block of %1</source>
        <translation>Blocco di %1</translation>
    </message>
    <message>
        <source>Single %1 ball, no block</source>
        <translation>Biglia singola, senza altre %1 vicine</translation>
    </message>
    <message>
        <source>Empty cell, no ball</source>
        <translation>Casella vuota, nessuna biglia</translation>
    </message>
    <message>
        <source>Highlight removed</source>
        <translation>Evidenziazione rimossa</translation>
    </message>
    <message numerus="yes">
        <source>Burst %n %1, %2</source>
        <translation>
            <numerusform>Scoppiata %n %1, %2</numerusform>
            <numerusform>Scoppiate %n %1, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Niente da annullare</translation>
    </message>
    <message>
        <source>Edge of the board</source>
        <translation>Bordo del tabellone</translation>
    </message>
    <message>
        <source>New game, %1</source>
        <translation>Nuova partita, %1</translation>
    </message>
    <message>
        <source>Next column empty</source>
        <translation>Colonna successiva vuota</translation>
    </message>
    <message>
        <source>Board cleared</source>
        <translation>Tabellone ripulito</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>Nessun blocco rimasto</translation>
    </message>
    <message>
        <source>Balls left: %1, breaker bonus %2, total %3</source>
        <translation>Biglie rimaste: %1, bonus pulizia %2, totale %3</translation>
    </message>
    <message numerus="yes">
        <source>Hint: %n %1 at column %2, row %3</source>
        <translation>
            <numerusform>Suggerimento: %n biglia %1 in colonna %2, riga %3</numerusform>
            <numerusform>Suggerimento: %n biglie %1 in colonna %2, riga %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>a cell: its colour, its column, its row</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Next column, top to bottom: %1</source>
        <translation>Colonna successiva, dall&apos;alto in basso: %1</translation>
    </message>
    <message>
        <source>Guest game, not counted</source>
        <translation>Partita ospite, non conteggiata</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
</context>
<context>
    <name>BoardNumberDialog</name>
    <message>
        <source>Board Number</source>
        <translation>Numero del tabellone</translation>
    </message>
    <message>
        <source>This board:</source>
        <translation>Questo tabellone:</translation>
    </message>
    <message>
        <source>This game was saved before boards had numbers.</source>
        <translation>Questa partita è stata salvata prima che i tabelloni avessero un numero.</translation>
    </message>
    <message>
        <source>Play board &amp;number:</source>
        <translation>&amp;Numero del tabellone da giocare:</translation>
    </message>
    <message>
        <source>Number of the board to play</source>
        <translation>Numero del tabellone da giocare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Gioca</translation>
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
            <numerusform>%n biglia %1 in colonna %2, riga %3</numerusform>
            <numerusform>%n biglie %1 in colonna %2, riga %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Column %1, top to bottom: %2</source>
        <translation>Colonna %1, dall&apos;alto in basso: %2</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>Nessun blocco rimasto</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the blocks of a list</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Blocks: %1, best first: %2</source>
        <translation>Blocchi: %1, prima i migliori: %2</translation>
    </message>
    <message>
        <source>Balls left: %1, blocks: %2</source>
        <translation>Biglie rimaste: %1, blocchi: %2</translation>
    </message>
    <message>
        <source>Clear %1 more for the bonus</source>
        <translation>Eliminane altre %1 per il bonus</translation>
    </message>
    <message>
        <source>Bonus now %1 points</source>
        <translation>Bonus ora %1 punti</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 di %2: %3</translation>
    </message>
    <message>
        <source>No %1 ball</source>
        <translation>Niente biglie %1</translation>
    </message>
</context>
<context>
    <name>ColourInSentence</name>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verdi</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosse</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gialle</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
</context>
<context>
    <name>ColourWord</name>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>High Score!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partita finita!</translation>
    </message>
</context>
<context>
    <name>GameOverDialog</name>
    <message>
        <source>Game Over!</source>
        <translation>Partita finita!</translation>
    </message>
    <message>
        <source>Game Score:</source>
        <translation>Punteggio della partita:</translation>
    </message>
    <message>
        <source>Breaker Bonus:</source>
        <translation>Bonus pulizia:</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>Punteggio totale:</translation>
    </message>
    <message>
        <source>Average Score:</source>
        <translation>Punteggio medio:</translation>
    </message>
    <message>
        <source>Games Played:</source>
        <translation>Partite giocate:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Board %1: par not known yet</source>
        <translation>Tabellone %1: par non ancora noto</translation>
    </message>
    <message>
        <source>Board %1: par so far %2</source>
        <translation>Tabellone %1: par finora %2</translation>
    </message>
    <message>
        <source>Board %1: par %2</source>
        <translation>Tabellone %1: par %2</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>   Fizzlebead Help</source>
        <translation>   Guida di Fizzlebead</translation>
    </message>
    <message>
        <source>   Contents:</source>
        <translation>   Indice:</translation>
    </message>
    <message>
        <source>1. Playing Fizzlebead</source>
        <translation>1. Giocare a Fizzlebead</translation>
    </message>
    <message>
        <source>2. Setting Fizzlebead Options</source>
        <translation>2. Impostare le opzioni di Fizzlebead</translation>
    </message>
    <message>
        <source>3. Statistics</source>
        <translation>3. Statistiche</translation>
    </message>
    <message>
        <source>4. The View Menu</source>
        <translation>4. Il menu Visualizza</translation>
    </message>
    <message>
        <source>5. Playing with the Keyboard</source>
        <translation>5. Giocare con la tastiera</translation>
    </message>
    <message>
        <source>   1. Playing Fizzlebead</source>
        <translation>   1. Giocare a Fizzlebead</translation>
    </message>
    <message>
        <source>   The board holds fizzlebeads of five colours, 11 columns wide and
12 rows high. Your aim is to line up fizzlebeads of the same colour
into large blocks before you burst them: the more fizzlebeads a
block holds, the more points it brings. A block of n fizzlebeads is
worth n x (n - 1) points, so one block of ten (90 points) beats five
blocks of two (10 points in all). Plan ahead: bursting a small block
first can join two parts of a larger block.</source>
        <translation>   Il tabellone contiene biglie di cinque colori, su 11 colonne e 12
righe. Lo scopo è riunire le biglie dello stesso colore in grandi
blocchi prima di farle scoppiare: più biglie contiene un blocco, più
punti porta. Un blocco di n biglie vale n x (n - 1) punti, quindi un
blocco da dieci (90 punti) batte cinque blocchi da due (10 punti in
tutto). Gioca d&apos;anticipo: far scoppiare prima un blocco piccolo può
unire due parti di un blocco più grande.</translation>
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
        <translation>   Per far scoppiare un blocco, una biglia deve toccarne almeno
un&apos;altra del suo colore a sinistra o a destra, sopra o sotto. Il
primo clic evidenzia tutto il blocco a cui appartiene, e accanto
compare una nuova biglia con i punti che il blocco porterebbe. Un
secondo clic sul blocco evidenziato lo fa scoppiare: le biglie sopra
cadono e il tabellone si compatta. Un clic in qualsiasi altro punto
annulla soltanto l&apos;evidenziazione. Se nella finestra Opzioni è
selezionato «Mostra scoppi», vedi il blocco andare in pezzi prima di
sparire. La partita finisce quando non ci sono più due biglie vicine
dello stesso colore.</translation>
    </message>
    <message>
        <source>   Breaker Bonus. Leave fewer than 5 unburst fizzlebeads on the
board and you earn more points at the end of the game: 100 points
for a cleared board, and 80, 60, 40 or 20 points for 1, 2, 3 or 4
fizzlebeads left. The bonus is added to the game&apos;s total in the Game
Over window, and the total is what the statistics count.</source>
        <translation>   Bonus pulizia. Se lasci sul tabellone meno di 5 biglie, alla fine
della partita ottieni punti in più: 100 punti per un tabellone
vuoto, e 80, 60, 40 o 20 punti se restano 1, 2, 3 o 4 biglie. Il
bonus si aggiunge al totale della partita nella finestra «Partita
finita!», ed è questo totale che contano le statistiche.</translation>
    </message>
    <message>
        <source>   Undo. The last move can be taken back with the Undo button beside
the score, or with Undo in the Options menu (Ctrl+Z). Undo takes
back the points too and, in Continuous and MegaShift, the new
columns. Only one move can be taken back, and not once the game has
ended.</source>
        <translation>   Annulla. L&apos;ultima mossa si può annullare con il pulsante Annulla
accanto al punteggio, oppure con Annulla nel menu Opzioni (Ctrl+Z).
L&apos;annullamento toglie anche i punti e, in Continuo e
Megascorrimento, le nuove colonne. Si può annullare una sola mossa,
e non a partita finita.</translation>
    </message>
    <message>
        <source>   Hint. Choose Hint in the Game menu (or press Ctrl+H) and the game
searches for the block that leads to the best final score, breaker
bonus included, and highlights it as a click would. The keyboard
cursor moves onto it, so Space or Enter bursts it. The search sees
only what you see: the board and, in Continuous and MegaShift, the
next column in the bar. A click, a key or a menu command while it
thinks stops it.</source>
        <translation>   Suggerimento. Scegli Suggerimento nel menu Gioco (o premi Ctrl+H)
e il gioco cerca il blocco che porta al miglior punteggio finale,
bonus pulizia compreso, e lo evidenzia come farebbe un clic. Il
cursore della tastiera si sposta su di esso, così Spazio o Invio lo
fa scoppiare. La ricerca vede solo ciò che vedi tu: il tabellone e,
in Continuo e Megascorrimento, la colonna successiva nella barra. Un
clic, un tasto o un comando di menu mentre pensa la interrompe.</translation>
    </message>
    <message>
        <source>   2. Setting Fizzlebead Options</source>
        <translation>   2. Impostare le opzioni di Fizzlebead</translation>
    </message>
    <message>
        <source>   To open the Options window:</source>
        <translation>   Per aprire la finestra Opzioni:</translation>
    </message>
    <message>
        <source>- Click Options in the menu bar.</source>
        <translation>- Fai clic su Opzioni nella barra dei menu.</translation>
    </message>
    <message>
        <source>- Choose Options... (or press Ctrl+O).</source>
        <translation>- Scegli Opzioni… (o premi Ctrl+O).</translation>
    </message>
    <message>
        <source>- Change the settings, then click OK or press Enter.</source>
        <translation>- Cambia le impostazioni, poi fai clic su OK o premi Invio.</translation>
    </message>
    <message>
        <source>   Every way of closing the window (OK, Enter, Esc or the close
button of its title bar) keeps your changes. The options:</source>
        <translation>   Qualunque sia il modo di chiudere la finestra (OK, Invio, Esc o
il pulsante di chiusura della sua barra del titolo), le modifiche
vengono mantenute. Le opzioni:</translation>
    </message>
    <message>
        <source>    - Play Sounds: plays a sound when fizzlebeads burst, when a move
      is undone, when a game ends and when a new game begins.</source>
        <translation>    - Riproduci suoni: riproduce un suono quando le biglie
      scoppiano, quando una mossa viene annullata, quando una
      partita finisce e quando ne inizia una nuova.</translation>
    </message>
    <message>
        <source>    - Confirm End Game: asks a confirmation question before the
      current game is ended by New Game; the game that follows a
      finished game starts without a question.</source>
        <translation>    - Conferma fine partita: chiede conferma prima che Nuova partita
      chiuda la partita in corso; la partita che segue una partita
      finita inizia senza domande.</translation>
    </message>
    <message>
        <source>    - Guest Mode: guests play without affecting the statistics.
      Ticking it makes the current game a guest game at once;
      clearing it affects only games started afterwards. At the end
      of a guest game the window shows --- for the average and the
      games played.</source>
        <translation>    - Modalità ospite: gli ospiti giocano senza toccare le
      statistiche. Selezionarla trasforma subito la partita in corso
      in una partita ospite; deselezionarla vale solo per le partite
      iniziate dopo. Alla fine di una partita ospite la finestra
      mostra --- per la media e per le partite giocate.</translation>
    </message>
    <message>
        <source>    - Game Style: affects only games started afterwards. The styles:</source>
        <translation>    - Stile di gioco: vale solo per le partite iniziate dopo. Gli
      stili:</translation>
    </message>
    <message>
        <source>        - Standard: a set number of fizzlebeads that never grows;
          the columns close up towards the right.</source>
        <translation>        - Standard: un numero fisso di biglie che non cresce mai; le
          colonne si compattano verso destra.</translation>
    </message>
    <message>
        <source>        - Continuous: whenever a vertical set is burst and the rest
          have shifted right, a new random column pops up on the
          left, so a game can go on for a long time. A bar below the
          board shows the next column.</source>
        <translation>        - Continuo: ogni volta che scoppia una colonna intera e il
          resto si è spostato a destra, a sinistra compare una nuova
          colonna casuale, così una partita può durare a lungo. Una
          barra sotto il tabellone mostra la colonna successiva.</translation>
    </message>
    <message>
        <source>        - Shifter: after a burst all remaining fizzlebeads above and
          to the left shift down and to the right.</source>
        <translation>        - Scorrimento: dopo uno scoppio tutte le biglie rimaste
          sopra e a sinistra scorrono in basso e a destra.</translation>
    </message>
    <message>
        <source>        - MegaShift: Shifter and Continuous together: fizzlebeads
          shift down and right while empty columns fill on the left.</source>
        <translation>        - Megascorrimento: Scorrimento e Continuo insieme: le biglie
          scorrono in basso e a destra mentre le colonne vuote si
          riempiono da sinistra.</translation>
    </message>
    <message>
        <source>   3. Statistics </source>
        <translation>   3. Statistiche</translation>
    </message>
    <message>
        <source>   Statistics are recorded for each game style separately and kept
with the game in progress in the file Fizzlebe.svg; guest games are
not counted. To open the Statistics window:</source>
        <translation>   Le statistiche sono tenute separatamente per ogni stile di gioco
e conservate con la partita in corso nel file Fizzlebe.svg; le
partite ospite non vengono contate. Per aprire la finestra
Statistiche:</translation>
    </message>
    <message>
        <source>- Choose Statistics... (or press Ctrl+S).</source>
        <translation>- Scegli Statistiche… (o premi Ctrl+S).</translation>
    </message>
    <message>
        <source>   For each style the window shows three figures:</source>
        <translation>   Per ogni stile la finestra mostra tre valori:</translation>
    </message>
    <message>
        <source>- Games: the number of games played.</source>
        <translation>- Partite: il numero di partite giocate.</translation>
    </message>
    <message>
        <source>- Average: the average score over the style&apos;s games, with
  two decimals when Display Decimal Averages is ticked.</source>
        <translation>- Media: il punteggio medio delle partite dello stile, con due
  decimali quando è selezionato «Medie con decimali».</translation>
    </message>
    <message>
        <source>- High: the style&apos;s high score.</source>
        <translation>- Record: il punteggio più alto dello stile.</translation>
    </message>
    <message>
        <source>   Scores count the breaker bonus. The Reset button, after a
confirmation, clears all the statistics of every style. The game in
progress and the options stay as they are.</source>
        <translation>   I punteggi comprendono il bonus pulizia. Il pulsante Azzera, dopo
una conferma, cancella tutte le statistiche di tutti gli stili. La
partita in corso e le opzioni restano come sono.</translation>
    </message>
    <message>
        <source>   4. The View Menu</source>
        <translation>   4. Il menu Visualizza</translation>
    </message>
    <message>
        <source>   The View menu changes how the game looks. Both choices are kept
with the game in progress in the file Fizzlebe.svg.</source>
        <translation>   Il menu Visualizza cambia l&apos;aspetto del gioco. Entrambe le scelte
sono conservate con la partita in corso nel file Fizzlebe.svg.</translation>
    </message>
    <message>
        <source>- Zoom In (Ctrl++ or Ctrl+=): draws every window of the game two,
  three or four times as large, each dot a crisp square. Zoom In is
  greyed out when the next size would not fit on the screen.</source>
        <translation>- Ingrandisci (Ctrl++ o Ctrl+=): disegna ogni finestra del gioco
  due, tre o quattro volte più grande, ogni punto un quadrato
  nitido. Ingrandisci è disattivato quando la dimensione successiva
  non entrerebbe nello schermo.</translation>
    </message>
    <message>
        <source>- Zoom Out (Ctrl+-): one size smaller again.</source>
        <translation>- Riduci (Ctrl+-): torna alla dimensione più piccola.</translation>
    </message>
    <message>
        <source>- Normal Size (Ctrl+0): back to the size the game was made for.</source>
        <translation>- Dimensione normale (Ctrl+0): torna alla dimensione per cui il
  gioco è stato fatto.</translation>
    </message>
    <message>
        <source>- Shapes on Balls: a small symbol on every fizzlebead, one shape for
  each colour, so the colours can be told apart without seeing them:
  a ring on blue, a square on magenta, a triangle on green, a plus
  on red and a cross on yellow. The next column and the bursts show
  them too.</source>
        <translation>- Forme sulle biglie: un piccolo simbolo su ogni biglia, una forma
  per colore, per distinguere i colori senza vederli: un anello sul
  blu, un quadrato sul magenta, un triangolo sul verde, un più sul
  rosso e una croce sul giallo. Li mostrano anche la colonna
  successiva e gli scoppi.</translation>
    </message>
    <message>
        <source>   5. Playing with the Keyboard</source>
        <translation>   5. Giocare con la tastiera</translation>
    </message>
    <message>
        <source>   An arrow key shows a cursor on the board, a dashed black and
white frame inside a cell, first where the mouse last let go or on
the bottom-left cell; further arrows move it one cell, Home and End
to the ends of its row. Space or Enter acts on the cursor&apos;s cell as
a click there does. A click on the board hides the cursor until the
next arrow key.</source>
        <translation>   Un tasto freccia mostra un cursore sul tabellone, una cornice
tratteggiata bianca e nera dentro una casella, prima dove il mouse è
stato rilasciato l&apos;ultima volta o sulla casella in basso a sinistra;
le frecce successive lo spostano di una casella, Home e Fine agli
estremi della sua riga. Spazio o Invio agisce sulla casella del
cursore come un clic in quel punto. Un clic sul tabellone nasconde
il cursore fino al prossimo tasto freccia.</translation>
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
        <translation>   Con un lettore di schermo come Orca, la casella sotto il cursore
ha il focus ogni volta che la finestra del gioco è attiva,
dall&apos;avvio e dopo ogni menu e finestra; la prima freccia parte da
lì. Una casella viene letta con il suo colore, la sua evidenziazione
e poi la colonna e la riga: «Giallo, evidenziato, 4, 5». Ogni
freccia legge la nuova casella, e «Bordo del tabellone» quando il
cursore non può andare oltre. Spazio o Invio dice in una frase che
cosa è successo: «Blocco di 10 biglie gialle, 90 punti», «Biglia
singola, senza altre gialle vicine», «Evidenziazione rimossa» o
«Scoppiate 10 gialle, 90 punti. Punteggio 90. Ora magenta»; la frase
finisce con il colore che ora si trova sotto il cursore e, in
Continuo e Megascorrimento, con la colonna successiva quando cambia,
letta dall&apos;alto in basso come starà sul tabellone. Ctrl+Z dice
«Annullato» e il punteggio, oppure «Niente da annullare». Il
punteggio e lo stile compaiono nella barra di stato della finestra
(«Punteggio 90, Standard»), e la finestra «Partita finita!» legge
all&apos;apertura le biglie rimaste, il bonus e il totale. Il tabellone
lascia il tasto Invio del tastierino numerico ai comandi del lettore
di schermo.</translation>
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
        <translation>   Tasti che leggono subito il tabellone: R legge la riga del
cursore e C la sua colonna come sequenze di colori («Riga 11: 4×
verde, giallo, 2× blu, 4× vuoto»); B nomina i blocchi più grandi,
prima i migliori, con punti e posizioni; N porta il cursore al
successivo di quei blocchi e K al blocco successivo lungo le righe;
da 1 a 5 lo portano alla successiva biglia blu, magenta, verde,
rossa o gialla; L dice le biglie e i blocchi rimasti e quante biglie
eliminare ancora per il bonus. Finché è attivo un lettore di
schermo, Esc o Alt+F4 chiedono conferma prima di chiudere il gioco
(No è la risposta predefinita); la partita viene salvata in ogni
caso.</translation>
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
        <translation>   Tabelloni numerati. Ogni tabellone ha un numero di al massimo
sette cifre, e il numero insieme allo stile fissa il tabellone e, in
Continuo e Megascorrimento, ogni colonna che entrerà, qualunque cosa
tu faccia. Nel menu Gioco, Ricomincia il tabellone (Ctrl+R) ridà il
tabellone sullo schermo dall&apos;inizio; Numero del tabellone… mostra il
numero del tabellone, da copiare e condividere, e gioca il tabellone
di cui scrivi il numero, nello stile scelto per la prossima partita;
Tabellone di oggi gioca il tabellone della data di oggi, lo stesso
per tutti i giocatori quel giorno. Entrambi chiedono prima, come
Nuova partita. Una partita salvata prima che i tabelloni avessero un
numero non ne ha, e Ricomincia il tabellone è allora disattivato.</translation>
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
        <translation>   Par. Mentre giochi un tabellone numerato, il gioco gioca lo
stesso tabellone dall’inizio in sottofondo, conoscendo ogni colonna
che entrerà, con la ricerca usata dal suggerimento: qualche secondo
con la priorità più bassa, aspettando mentre fai clic o digiti e
mentre il suggerimento riflette. Il suo miglior punteggio finale,
bonus compreso, è il par del tabellone: la finestra di fine partita
lo mostra su una riga a sé sotto il pulsante, e anche la finestra
Numero del tabellone lo mostra, «finora» mentre la ricerca continua.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Fizzlebead - Manual</source>
        <translation>Fizzlebead - Manuale</translation>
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
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Esci dal programma</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiche…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Dimensione normale</translation>
    </message>
    <message>
        <source>&amp;Shapes on Balls</source>
        <translation>&amp;Forme sulle biglie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>&amp;Manuale…</translation>
    </message>
    <message>
        <source>&amp;Version History...</source>
        <translation>&amp;Cronologia delle versioni…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>I&amp;nformazioni…</translation>
    </message>
    <message>
        <source>&amp;Restart Board</source>
        <translation>&amp;Ricomincia il tabellone</translation>
    </message>
    <message>
        <source>&amp;Board Number...</source>
        <translation>Numero del &amp;tabellone…</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>Tabellone di &amp;oggi</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Esci senza salvare</translation>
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
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Riproduci suoni</translation>
    </message>
    <message>
        <source>Confirm End Game</source>
        <translation>Conferma fine partita</translation>
    </message>
    <message>
        <source>Display Decimal Averages</source>
        <translation>Medie con decimali</translation>
    </message>
    <message>
        <source>Display Bursts</source>
        <translation>Mostra scoppi</translation>
    </message>
    <message>
        <source>Guest Mode</source>
        <translation>Modalità ospite</translation>
    </message>
    <message>
        <source>Game style:</source>
        <translation>Stile di gioco:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Scorrimento</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>Megascorrimento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies to the next game</source>
        <translation>Vale dalla prossima partita</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to begin a new game?</source>
        <translation>Vuoi davvero iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>Do you really want to reset your statistics?</source>
        <translation>Vuoi davvero azzerare le tue statistiche?</translation>
    </message>
    <message>
        <source>Do you really want to quit? The game is saved for next time.</source>
        <translation>Vuoi davvero uscire? La partita viene salvata per la prossima volta.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>è una pipe con nome, non un file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>

The old file is kept as %1.</source>
        <translation>

Il vecchio file è conservato come %1.</translation>
    </message>
    <message>
        <source>

It cannot be moved aside to %1: %2. It is left as it is, and this game will not be saved.</source>
        <translation>

Non può essere spostato in %1: %2. Resta com&apos;è, e questa partita non verrà salvata.</translation>
    </message>
    <message>
        <source>Cannot find a saved game file in the local directory. A new file will be created with default settings.</source>
        <translation>Nessun file di partita salvata nella cartella locale. Verrà creato un nuovo file con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>The file version of your saved game is incompatible with the program. All your saved game data will be reseted.</source>
        <translation>La versione del file della partita salvata non è compatibile con il programma. Tutti i dati della partita salvata verranno azzerati.</translation>
    </message>
    <message>
        <source>Cannot read the saved game file %1: %2. A new game with default settings begins.</source>
        <translation>Impossibile leggere il file della partita salvata %1: %2. Inizia una nuova partita con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>Cannot create the saved game file %1: %2.</source>
        <translation>Impossibile creare il file della partita salvata %1: %2.</translation>
    </message>
    <message>
        <source>The game was not saved. The file %1 could not be used at start-up and cannot be moved aside to %2: %3. It is left as it was.</source>
        <translation>La partita non è stata salvata. Il file %1 non era utilizzabile all&apos;avvio e non può essere spostato in %2: %3. Resta com&apos;era.</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: %2.

</source>
        <translation>Impossibile salvare la partita in %1: %2.

</translation>
    </message>
    <message>
        <source>The previous saved game is unchanged.</source>
        <translation>La partita salvata precedente non è cambiata.</translation>
    </message>
    <message>
        <source>There is no earlier saved game file in its place.</source>
        <translation>Al suo posto non c&apos;è alcun file di partita salvata precedente.</translation>
    </message>
    <message>
        <source>Fizzlebead is already running with the saved game file %1.

Only one copy at a time can keep the saved game, so this one closes and leaves the file as it is.</source>
        <translation>Fizzlebead è già in esecuzione con il file della partita salvata %1.

Solo una copia del gioco alla volta può usare la partita salvata, quindi questa si chiude e lascia il file com&apos;è.</translation>
    </message>
    <message>
        <source>something else took the file&apos;s place</source>
        <translation>qualcos&apos;altro ha preso il posto del file</translation>
    </message>
    <message>
        <source>the folder %1 cannot be locked (%2), nor a lock file in it (%3)</source>
        <translation>la cartella %1 non può essere bloccata (%2), né un file di blocco al suo interno (%3)</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 no longer exists.</source>
        <translation>Impossibile salvare la partita in %1: la cartella %2 non esiste più.</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: something that is not this game&apos;s saved game took its place and cannot be moved aside to %2: %3. It is left as it is.</source>
        <translation>Impossibile salvare la partita in %1: qualcosa che non è una partita salvata di questo gioco ne ha preso il posto e non può essere spostato in %2: %3. Resta com&apos;è.</translation>
    </message>
    <message>
        <source>Something that is not this game&apos;s saved game had taken the place of %1. It is kept as %2, and the game is saved in a new file.</source>
        <translation>Qualcosa che non è una partita salvata di questo gioco aveva preso il posto di %1. È conservato come %2, e la partita viene salvata in un nuovo file.</translation>
    </message>
    <message>
        <source>Fizzlebead cannot make sure that no other copy of it uses the saved game file %1: %2.

The game goes on. If another copy runs on the same file, the one that closes last keeps its game and the other&apos;s is lost.</source>
        <translation>Fizzlebead non può assicurarsi che nessun&apos;altra copia usi il file della partita salvata %1: %2.

Il gioco continua. Se un&apos;altra copia usa lo stesso file, quella che si chiude per ultima conserva la sua partita e quella dell&apos;altra va persa.</translation>
    </message>
    <message>
        <source>Fizzlebead cannot keep its saved game in its data folder: %1.

This time the saved game file is the one in %2.</source>
        <translation>Fizzlebead non può tenere la partita salvata nella sua cartella dei dati: %1.

Questa volta il file della partita salvata è quello in %2.</translation>
    </message>
    <message>
        <source>Cannot bring the saved game file %1 into the data folder %2: %3.

The file is left where it is, unchanged, and a new game begins in the data folder.</source>
        <translation>Impossibile portare il file della partita salvata %1 nella cartella dei dati %2: %3.

Il file resta dov&apos;è, invariato, e una nuova partita inizia nella cartella dei dati.</translation>
    </message>
    <message>
        <source>the folder no longer exists</source>
        <translation>la cartella non esiste più</translation>
    </message>
    <message>
        <source>something else keeps taking the file&apos;s place</source>
        <translation>qualcos&apos;altro continua a prendere il posto del file</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside: %1</source>
        <translation>è danneggiato e non può essere messo da parte: %1</translation>
    </message>
    <message>
        <source>it is another program&apos;s file</source>
        <translation>è il file di un altro programma</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it</source>
        <translation>l&apos;ha scritto una versione più recente del gioco</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>è danneggiato</translation>
    </message>
    <message>
        <source>another folder took the place of the one the game started in</source>
        <translation>un&apos;altra cartella ha preso il posto di quella in cui è stato avviato il gioco</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a file</source>
        <translation>è un collegamento simbolico, non un file</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder</source>
        <translation>né XDG_DATA_HOME né HOME indicano una cartella</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>cannot enter the folder %1: %2</source>
        <translation>impossibile entrare nella cartella %1: %2</translation>
    </message>
    <message>
        <source>it is longer than a saved game</source>
        <translation>è più lungo di una partita salvata</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 is no longer the one the game started in. It was moved or replaced while the game ran, and what is there now is left as it is.</source>
        <translation>Impossibile salvare la partita in %1: la cartella %2 non è più quella in cui è stato avviato il gioco. È stata spostata o sostituita mentre il gioco era in esecuzione, e ciò che vi si trova ora resta com&apos;è.</translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s additional data in %1: %2. What is there is left as it is; the saved game is not affected.</source>
        <translation>Impossibile conservare i dati aggiuntivi del gioco in %1: %2. Ciò che vi si trova resta com&apos;è; la partita salvata non ne risente.</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Scorrimento</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>Megascorrimento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Score:</source>
        <translation>Punteggio:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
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
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Scorrimento</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>Megascorrimento</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>Megascorrimento</translation>
    </message>
</context>
<context>
    <name>VersionHistory</name>
    <message>
        <source>   Fizzlebead Version History</source>
        <translation>   Cronologia delle versioni di Fizzlebead</translation>
    </message>
    <message>
        <source>   Description of the symbols:</source>
        <translation>   Significato dei simboli:</translation>
    </message>
    <message>
        <source>[A] - Added</source>
        <translation>[A] - Aggiunto</translation>
    </message>
    <message>
        <source>[R] - Removed</source>
        <translation>[R] - Rimosso</translation>
    </message>
    <message>
        <source>[C] - Changed</source>
        <translation>[C] - Modificato</translation>
    </message>
    <message>
        <source>[F] - Fixed</source>
        <translation>[F] - Corretto</translation>
    </message>
    <message>
        <source>[A] Hint in the Game menu (Ctrl+H) highlights the block that leads
     to the best final score it can find.</source>
        <translation>[A] Suggerimento nel menu Gioco (Ctrl+H) evidenzia il blocco che
     porta al miglior punteggio finale che riesce a trovare.</translation>
    </message>
    <message>
        <source>[A] Fizzlebead speaks German, French, Spanish, Italian, Brazilian
     Portuguese, Dutch, Polish, Russian, Japanese and Simplified
     Chinese, in the language of the system.</source>
        <translation>[A] Fizzlebead parla tedesco, francese, spagnolo, italiano,
     portoghese brasiliano, olandese, polacco, russo, giapponese e
     cinese semplificato, nella lingua del sistema.</translation>
    </message>
    <message>
        <source>[A] With a screen reader such as Orca, every cell, every move and
     the end of a game are spoken in one short sentence.</source>
        <translation>[A] Con un lettore di schermo come Orca, ogni casella, ogni mossa e
     la fine di una partita sono annunciate in una breve frase.</translation>
    </message>
    <message>
        <source>[F] The main window keeps its place under every window manager:
     restart after restart and zoom after zoom it comes back where
     it was left, with its title bar on the screen.</source>
        <translation>[F] La finestra principale mantiene la sua posizione con qualsiasi
     gestore di finestre: riavvio dopo riavvio e zoom dopo zoom
     ricompare dove era stata lasciata, con la barra del titolo
     sullo schermo.</translation>
    </message>
    <message>
        <source>[F] The Options, Statistics and Game Over windows stay above the
     main window they belong to, and no title-bar button can end
     the game without saving it.</source>
        <translation>[F] Le finestre Opzioni, Statistiche e «Partita finita!» restano
     sopra la finestra principale a cui appartengono, e nessun
     pulsante della barra del titolo può chiudere la partita senza
     salvarla.</translation>
    </message>
    <message>
        <source>[C] The zoom offers and restores only sizes that fit the screen.</source>
        <translation>[C] Lo zoom offre e ripristina solo dimensioni che entrano nello
     schermo.</translation>
    </message>
    <message>
        <source>[F] The yellow fizzlebead&apos;s cross is as bold as the other shapes,
     and the points bubble is crisp at every zoom, with its digits
     clear of the circle.</source>
        <translation>[F] La croce della biglia gialla è spessa come le altre forme, e la
     bolla dei punti è nitida a ogni ingrandimento, con le cifre
     staccate dal cerchio.</translation>
    </message>
    <message>
        <source>[C] Many smaller mends to play, to what a screen reader says and to
     keeping the saved game safe.</source>
        <translation>[C] Molti piccoli miglioramenti al gioco, a ciò che dice un lettore
     di schermo e alla sicurezza della partita salvata.</translation>
    </message>
    <message>
        <source>[A] The View menu: Zoom In, Zoom Out and Normal Size draw every
     window two, three or four times as large, with crisp pictures.</source>
        <translation>[A] Il menu Visualizza: Ingrandisci, Riduci e Dimensione normale
     disegnano ogni finestra due, tre o quattro volte più grande,
     con immagini nitide.</translation>
    </message>
    <message>
        <source>[A] Shapes on Balls: a symbol of its colour&apos;s own shape on every
     fizzlebead, so the colours can be told apart without seeing
     them.</source>
        <translation>[A] Forme sulle biglie: su ogni biglia un simbolo con la forma
     propria del suo colore, per distinguere i colori senza vederli.</translation>
    </message>
    <message>
        <source>[A] Play with the keyboard: the arrow keys, Home and End move a
     cursor over the board; Space or Enter acts on its ball as a
     mouse click does.</source>
        <translation>[A] Giocare con la tastiera: i tasti freccia, Home e Fine spostano
     un cursore sul tabellone; Spazio o Invio agisce sulla sua
     biglia come un clic del mouse.</translation>
    </message>
    <message>
        <source>[A] A screen reader reads the board cell by cell, the highlighted
     block, its points, the score and the next column.</source>
        <translation>[A] Un lettore di schermo legge il tabellone casella per casella, il
     blocco evidenziato, i suoi punti, il punteggio e la colonna
     successiva.</translation>
    </message>
    <message>
        <source>[A] The undo button has a name a screen reader can speak.</source>
        <translation>[A] Il pulsante Annulla ha un nome che un lettore di schermo può
     pronunciare.</translation>
    </message>
    <message>
        <source>[F] The statistics are saved as soon as they are reset, so they stay
     cleared even when the program does not end normally.</source>
        <translation>[F] Le statistiche vengono salvate appena azzerate, così restano
     azzerate anche se il programma non termina normalmente.</translation>
    </message>
    <message>
        <source>[C] The About window names the Fizzlebead developers and points to
     the project&apos;s issue tracker for suggestions and error reports.</source>
        <translation>[C] La finestra Informazioni nomina gli sviluppatori di Fizzlebead e
     rimanda al sistema di segnalazione dei problemi del progetto
     per suggerimenti e segnalazioni di errori.</translation>
    </message>
    <message>
        <source>[F] Closing the Options window with Esc while the game style list
     has the focus keeps the changes, as OK does.</source>
        <translation>[F] Chiudere la finestra Opzioni con Esc mentre l&apos;elenco degli stili
     di gioco ha il focus mantiene le modifiche, come OK.</translation>
    </message>
    <message>
        <source>[A] Guest Mode: guests can play without affecting the statistics of
     the game styles.</source>
        <translation>[A] Modalità ospite: gli ospiti possono giocare senza toccare le
     statistiche degli stili di gioco.</translation>
    </message>
    <message>
        <source>[A] MegaShift, the game style that joins Shifter and Continuous.</source>
        <translation>[A] Megascorrimento, lo stile di gioco che unisce Scorrimento e
     Continuo.</translation>
    </message>
    <message>
        <source>[R] The sound played when a block is highlighted; sounds now mark
     bursts, undo and the start and end of a game.</source>
        <translation>[R] Il suono riprodotto quando si evidenzia un blocco; ora i suoni
     segnano gli scoppi, l&apos;annullamento e l&apos;inizio e la fine di una
     partita.</translation>
    </message>
    <message>
        <source>[A] Continuous game style, with a bar below the board that shows the
     next column.</source>
        <translation>[A] Stile di gioco Continuo, con una barra sotto il tabellone che
     mostra la colonna successiva.</translation>
    </message>
    <message>
        <source>[A] Shifter game style.</source>
        <translation>[A] Stile di gioco Scorrimento.</translation>
    </message>
    <message>
        <source>[A] Breaker bonus for leaving fewer than 5 fizzlebeads on the board.</source>
        <translation>[A] Bonus pulizia se restano sul tabellone meno di 5 biglie.</translation>
    </message>
    <message>
        <source>[A] Undo button beside the score.</source>
        <translation>[A] Pulsante Annulla accanto al punteggio.</translation>
    </message>
    <message>
        <source>[A] Option Display Decimal Averages for the Statistics and Game Over
     windows.</source>
        <translation>[A] Opzione Medie con decimali per le finestre Statistiche e di fine
     partita.</translation>
    </message>
    <message>
        <source>[C] New Game asks before it ends a game in progress (option Confirm
     End Game).</source>
        <translation>[C] Nuova partita chiede conferma prima di chiudere una partita in
     corso (opzione Conferma fine partita).</translation>
    </message>
    <message>
        <source>[F] The main window comes back at the place where it was left.</source>
        <translation>[F] La finestra principale ricompare nel punto in cui era stata
     lasciata.</translation>
    </message>
    <message>
        <source>[A] First version: the Standard game style, sounds, statistics, a
     manual and the About window, with the game in progress and the
     statistics kept in the saved-game file Fizzlebe.svg.</source>
        <translation>[A] Prima versione: lo stile di gioco Standard, i suoni, le
     statistiche, un manuale e la finestra Informazioni, con la
     partita in corso e le statistiche conservate nel file di
     salvataggio Fizzlebe.svg.</translation>
    </message>
</context>
<context>
    <name>VersionHistoryWindow</name>
    <message>
        <source>Fizzlebead - Version History</source>
        <translation>Fizzlebead - Cronologia delle versioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
