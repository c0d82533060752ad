<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Fizzlebead - About</source>
        <translation>Fizzlebead - Acerca de</translation>
    </message>
    <message>
        <source>Fizzlebead</source>
        <translation>Fizzlebead</translation>
    </message>
    <message>
        <source>by the Fizzlebead developers</source>
        <translation>por los desarrolladores de Fizzlebead</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>   Fizzlebead grew out of the classic puzzle of bursting blocks of like-coloured pieces.</source>
        <translation>   Fizzlebead nació del clásico rompecabezas de hacer estallar bloques de piezas del mismo color.</translation>
    </message>
    <message>
        <source>   Written by the Fizzlebead developers. Version 1.00 was first made in January 2025; later changes are listed in the Version History.</source>
        <translation>   Escrito por los desarrolladores de Fizzlebead. La versión 1.00 se creó en enero de 2025; los cambios posteriores figuran en el historial de versiones.</translation>
    </message>
    <message>
        <source>   Fizzlebead may be copied and shared freely. Whoever changes its files must say so and must not pass the result on as the original game.</source>
        <translation>   Fizzlebead puede copiarse y compartirse libremente. Quien modifique sus archivos debe indicarlo y no puede distribuir el resultado como el juego original.</translation>
    </message>
    <message>
        <source>   The rules were settled over many test games so that patience pays: one large block brings far more points than several small ones.</source>
        <translation>   Las reglas se fijaron tras muchas partidas de prueba para que la paciencia tenga premio: un bloque grande da muchos más puntos que varios pequeños.</translation>
    </message>
    <message>
        <source>   Suggestions and error reports are welcome in the project&apos;s issue tracker.</source>
        <translation>   Las sugerencias y los informes de errores son bienvenidos en el gestor de incidencias del proyecto.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message numerus="yes">
        <source>%n %1 balls</source>
        <translation>
            <numerusform>%n bola %1</numerusform>
            <numerusform>%n bolas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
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
        <translation>Ahora %1</translation>
    </message>
    <message>
        <source>%1, highlighted</source>
        <translation>%1, resaltado</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <translation>Puntos %1, %2</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puntuación %1</translation>
    </message>
    <message>
        <source>Block of %1</source>
        <translation>Bloque de %1</translation>
    </message>
    <message>
        <source>Single %1 ball, no block</source>
        <translation>Bola sola, sin otras %1 al lado</translation>
    </message>
    <message>
        <source>Empty cell, no ball</source>
        <translation>Casilla vacía, sin bola</translation>
    </message>
    <message>
        <source>Highlight removed</source>
        <translation>Resaltado quitado</translation>
    </message>
    <message numerus="yes">
        <source>Burst %n %1, %2</source>
        <translation>
            <numerusform>Estalló %n %1, %2</numerusform>
            <numerusform>Estallaron %n %1, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Deshecho</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <source>Edge of the board</source>
        <translation>Borde del tablero</translation>
    </message>
    <message>
        <source>New game, %1</source>
        <translation>Nueva partida, %1</translation>
    </message>
    <message>
        <source>Next column empty</source>
        <translation>Siguiente columna vacía</translation>
    </message>
    <message>
        <source>Board cleared</source>
        <translation>Tablero limpio</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>No queda ningún bloque</translation>
    </message>
    <message>
        <source>Balls left: %1, breaker bonus %2, total %3</source>
        <translation>Bolas restantes: %1, bonificación por limpieza %2, total %3</translation>
    </message>
    <message numerus="yes">
        <source>Hint: %n %1 at column %2, row %3</source>
        <translation>
            <numerusform>Pista: %n bola %1 en la columna %2, fila %3</numerusform>
            <numerusform>Pista: %n bolas %1 en la columna %2, fila %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>a cell: its colour, its column, its row</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Next column, top to bottom: %1</source>
        <translation>Siguiente columna, de arriba abajo: %1</translation>
    </message>
    <message>
        <source>Guest game, not counted</source>
        <translation>Partida de invitado, no cuenta</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>BoardNumberDialog</name>
    <message>
        <source>Board Number</source>
        <translation>Número de tablero</translation>
    </message>
    <message>
        <source>This board:</source>
        <translation>Este tablero:</translation>
    </message>
    <message>
        <source>This game was saved before boards had numbers.</source>
        <translation>Esta partida se guardó antes de que los tableros tuvieran número.</translation>
    </message>
    <message>
        <source>Play board &amp;number:</source>
        <translation>&amp;Número de tablero a jugar:</translation>
    </message>
    <message>
        <source>Number of the board to play</source>
        <translation>Número del tablero que quieres jugar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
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
            <numerusform>%n bola %1 en la columna %2, fila %3</numerusform>
            <numerusform>%n bolas %1 en la columna %2, fila %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>Column %1, top to bottom: %2</source>
        <translation>Columna %1, de arriba abajo: %2</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>No queda ningún bloque</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the blocks of a list</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Blocks: %1, best first: %2</source>
        <translation>Bloques: %1, los mejores primero: %2</translation>
    </message>
    <message>
        <source>Balls left: %1, blocks: %2</source>
        <translation>Bolas restantes: %1, bloques: %2</translation>
    </message>
    <message>
        <source>Clear %1 more for the bonus</source>
        <translation>Elimina %1 más para la bonificación</translation>
    </message>
    <message>
        <source>Bonus now %1 points</source>
        <translation>Bonificación ahora: %1 puntos</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 de %2: %3</translation>
    </message>
    <message>
        <source>No %1 ball</source>
        <translation>No hay bolas %1</translation>
    </message>
</context>
<context>
    <name>ColourInSentence</name>
    <message>
        <source>blue</source>
        <translation>azules</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verdes</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojas</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillas</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
</context>
<context>
    <name>ColourWord</name>
    <message>
        <source>blue</source>
        <translation>azul</translation>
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
        <translation>rojo</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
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
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>High Score!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>¡Fin de la partida!</translation>
    </message>
</context>
<context>
    <name>GameOverDialog</name>
    <message>
        <source>Game Over!</source>
        <translation>¡Fin de la partida!</translation>
    </message>
    <message>
        <source>Game Score:</source>
        <translation>Puntuación de la partida:</translation>
    </message>
    <message>
        <source>Breaker Bonus:</source>
        <translation>Bonificación por limpieza:</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>Puntuación total:</translation>
    </message>
    <message>
        <source>Average Score:</source>
        <translation>Puntuación media:</translation>
    </message>
    <message>
        <source>Games Played:</source>
        <translation>Partidas jugadas:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Board %1: par not known yet</source>
        <translation>Tablero %1: par aún desconocido</translation>
    </message>
    <message>
        <source>Board %1: par so far %2</source>
        <translation>Tablero %1: par hasta ahora %2</translation>
    </message>
    <message>
        <source>Board %1: par %2</source>
        <translation>Tablero %1: par %2</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>   Fizzlebead Help</source>
        <translation>   Ayuda de Fizzlebead</translation>
    </message>
    <message>
        <source>   Contents:</source>
        <translation>   Contenido:</translation>
    </message>
    <message>
        <source>1. Playing Fizzlebead</source>
        <translation>1. Cómo jugar a Fizzlebead</translation>
    </message>
    <message>
        <source>2. Setting Fizzlebead Options</source>
        <translation>2. Ajustar las opciones de Fizzlebead</translation>
    </message>
    <message>
        <source>3. Statistics</source>
        <translation>3. Estadísticas</translation>
    </message>
    <message>
        <source>4. The View Menu</source>
        <translation>4. El menú Ver</translation>
    </message>
    <message>
        <source>5. Playing with the Keyboard</source>
        <translation>5. Jugar con el teclado</translation>
    </message>
    <message>
        <source>   1. Playing Fizzlebead</source>
        <translation>   1. Cómo jugar a Fizzlebead</translation>
    </message>
    <message>
        <source>   The board holds fizzlebeads of five colours, 11 columns wide and
12 rows high. Your aim is to line up fizzlebeads of the same colour
into large blocks before you burst them: the more fizzlebeads a
block holds, the more points it brings. A block of n fizzlebeads is
worth n x (n - 1) points, so one block of ten (90 points) beats five
blocks of two (10 points in all). Plan ahead: bursting a small block
first can join two parts of a larger block.</source>
        <translation>   El tablero contiene bolas de cinco colores, en 11 columnas y 12
filas. Tu objetivo es juntar bolas del mismo color en bloques
grandes antes de hacerlos estallar: cuantas más bolas tiene un
bloque, más puntos da. Un bloque de n bolas vale n x (n - 1) puntos,
así que un bloque de diez (90 puntos) supera a cinco bloques de dos
(10 puntos en total). Piensa con antelación: hacer estallar primero
un bloque pequeño puede unir dos partes de un bloque mayor.</translation>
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
        <translation>   Para hacer estallar un bloque, una bola debe tocar al menos otra
de su color a su izquierda o a su derecha, encima o debajo. El
primer clic resalta todo el bloque al que pertenece, y a su lado
aparece una bola nueva con los puntos que daría el bloque. Un
segundo clic sobre el bloque resaltado lo hace estallar: las bolas
de encima caen y el tablero se compacta. Un clic en cualquier otro
sitio solo quita el resaltado. Si «Mostrar estallidos» está marcado
en la ventana Opciones, verás cómo se rompe el bloque antes de
desaparecer. La partida termina cuando no quedan dos bolas vecinas
del mismo color.</translation>
    </message>
    <message>
        <source>   Breaker Bonus. Leave fewer than 5 unburst fizzlebeads on the
board and you earn more points at the end of the game: 100 points
for a cleared board, and 80, 60, 40 or 20 points for 1, 2, 3 or 4
fizzlebeads left. The bonus is added to the game&apos;s total in the Game
Over window, and the total is what the statistics count.</source>
        <translation>   Bonificación por limpieza. Si dejas menos de 5 bolas en el
tablero, ganas puntos extra al final de la partida: 100 puntos por
un tablero vacío, y 80, 60, 40 o 20 puntos si quedan 1, 2, 3 o 4
bolas. La bonificación se suma al total de la partida en la ventana
«¡Fin de la partida!», y ese total es el que cuentan las
estadísticas.</translation>
    </message>
    <message>
        <source>   Undo. The last move can be taken back with the Undo button beside
the score, or with Undo in the Options menu (Ctrl+Z). Undo takes
back the points too and, in Continuous and MegaShift, the new
columns. Only one move can be taken back, and not once the game has
ended.</source>
        <translation>   Deshacer. La última jugada se puede deshacer con el botón
Deshacer junto a la puntuación, o con Deshacer en el menú Opciones
(Control+Z). Deshacer también resta los puntos ganados y, en
Continuo y Megadesplazamiento, retira las columnas nuevas. Solo se
puede deshacer una jugada, y no una vez terminada la partida.</translation>
    </message>
    <message>
        <source>   Hint. Choose Hint in the Game menu (or press Ctrl+H) and the game
searches for the block that leads to the best final score, breaker
bonus included, and highlights it as a click would. The keyboard
cursor moves onto it, so Space or Enter bursts it. The search sees
only what you see: the board and, in Continuous and MegaShift, the
next column in the bar. A click, a key or a menu command while it
thinks stops it.</source>
        <translation>   Pista. Elige Pista en el menú Juego (o pulsa Control+H) y el
juego busca el bloque que lleva a la mejor puntuación final, con la
bonificación por limpieza incluida, y lo resalta como lo haría un
clic. El cursor del teclado se coloca sobre él, así que Espacio o
Intro lo hace estallar. La búsqueda solo ve lo que ves tú: el
tablero y, en Continuo y Megadesplazamiento, la siguiente columna en
la barra. Un clic, una tecla o una orden de menú mientras piensa la
detiene.</translation>
    </message>
    <message>
        <source>   2. Setting Fizzlebead Options</source>
        <translation>   2. Ajustar las opciones de Fizzlebead</translation>
    </message>
    <message>
        <source>   To open the Options window:</source>
        <translation>   Para abrir la ventana Opciones:</translation>
    </message>
    <message>
        <source>- Click Options in the menu bar.</source>
        <translation>- Haz clic en Opciones en la barra de menús.</translation>
    </message>
    <message>
        <source>- Choose Options... (or press Ctrl+O).</source>
        <translation>- Elige Opciones… (o pulsa Control+O).</translation>
    </message>
    <message>
        <source>- Change the settings, then click OK or press Enter.</source>
        <translation>- Cambia los ajustes y haz clic en Aceptar o pulsa Intro.</translation>
    </message>
    <message>
        <source>   Every way of closing the window (OK, Enter, Esc or the close
button of its title bar) keeps your changes. The options:</source>
        <translation>   Cualquier forma de cerrar la ventana (Aceptar, Intro, Esc o el
botón de cierre de su barra de título) conserva tus cambios. Las
opciones:</translation>
    </message>
    <message>
        <source>    - Play Sounds: plays a sound when fizzlebeads burst, when a move
      is undone, when a game ends and when a new game begins.</source>
        <translation>    - Reproducir sonidos: suena un efecto cuando estallan bolas,
      cuando se deshace una jugada, cuando termina una partida y
      cuando empieza una nueva.</translation>
    </message>
    <message>
        <source>    - Confirm End Game: asks a confirmation question before the
      current game is ended by New Game; the game that follows a
      finished game starts without a question.</source>
        <translation>    - Confirmar fin de partida: pide confirmación antes de que Nueva
      partida termine la partida en curso; la partida que sigue a
      una partida acabada empieza sin preguntar.</translation>
    </message>
    <message>
        <source>    - Guest Mode: guests play without affecting the statistics.
      Ticking it makes the current game a guest game at once;
      clearing it affects only games started afterwards. At the end
      of a guest game the window shows --- for the average and the
      games played.</source>
        <translation>    - Modo invitado: los invitados juegan sin afectar a las
      estadísticas. Marcarlo convierte al instante la partida en
      curso en una partida de invitado; desmarcarlo solo afecta a
      las partidas que se empiecen después. Al final de una partida
      de invitado, la ventana muestra --- en el promedio y en las
      partidas jugadas.</translation>
    </message>
    <message>
        <source>    - Game Style: affects only games started afterwards. The styles:</source>
        <translation>    - Estilo de juego: solo afecta a las partidas que se empiecen
      después. Los estilos:</translation>
    </message>
    <message>
        <source>        - Standard: a set number of fizzlebeads that never grows;
          the columns close up towards the right.</source>
        <translation>        - Estándar: un número fijo de bolas que nunca crece; las
          columnas se juntan hacia la derecha.</translation>
    </message>
    <message>
        <source>        - Continuous: whenever a vertical set is burst and the rest
          have shifted right, a new random column pops up on the
          left, so a game can go on for a long time. A bar below the
          board shows the next column.</source>
        <translation>        - Continuo: cada vez que estalla una columna entera y el
          resto se ha desplazado a la derecha, aparece una columna
          nueva al azar a la izquierda, así que una partida puede
          durar mucho. Una barra bajo el tablero muestra la
          siguiente columna.</translation>
    </message>
    <message>
        <source>        - Shifter: after a burst all remaining fizzlebeads above and
          to the left shift down and to the right.</source>
        <translation>        - Desplazamiento: tras un estallido, todas las bolas que
          quedan encima y a la izquierda se desplazan hacia abajo y
          hacia la derecha.</translation>
    </message>
    <message>
        <source>        - MegaShift: Shifter and Continuous together: fizzlebeads
          shift down and right while empty columns fill on the left.</source>
        <translation>        - Megadesplazamiento: Desplazamiento y Continuo a la vez:
          las bolas se desplazan hacia abajo y a la derecha mientras
          las columnas vacías se llenan por la izquierda.</translation>
    </message>
    <message>
        <source>   3. Statistics </source>
        <translation>   3. Estadísticas</translation>
    </message>
    <message>
        <source>   Statistics are recorded for each game style separately and kept
with the game in progress in the file Fizzlebe.svg; guest games are
not counted. To open the Statistics window:</source>
        <translation>   Las estadísticas se llevan por separado para cada estilo de juego
y se guardan con la partida en curso en el archivo Fizzlebe.svg; las
partidas de invitado no cuentan. Para abrir la ventana Estadísticas:</translation>
    </message>
    <message>
        <source>- Choose Statistics... (or press Ctrl+S).</source>
        <translation>- Elige Estadísticas… (o pulsa Control+S).</translation>
    </message>
    <message>
        <source>   For each style the window shows three figures:</source>
        <translation>   Para cada estilo, la ventana muestra tres cifras:</translation>
    </message>
    <message>
        <source>- Games: the number of games played.</source>
        <translation>- Partidas: el número de partidas jugadas.</translation>
    </message>
    <message>
        <source>- Average: the average score over the style&apos;s games, with
  two decimals when Display Decimal Averages is ticked.</source>
        <translation>- Promedio: la puntuación media de las partidas del estilo, con dos
  decimales cuando «Promedios con decimales» está marcado.</translation>
    </message>
    <message>
        <source>- High: the style&apos;s high score.</source>
        <translation>- Récord: la puntuación más alta del estilo.</translation>
    </message>
    <message>
        <source>   Scores count the breaker bonus. The Reset button, after a
confirmation, clears all the statistics of every style. The game in
progress and the options stay as they are.</source>
        <translation>   Las puntuaciones incluyen la bonificación por limpieza. El botón
Restablecer, tras pedir confirmación, borra todas las estadísticas
de todos los estilos. La partida en curso y las opciones no cambian.</translation>
    </message>
    <message>
        <source>   4. The View Menu</source>
        <translation>   4. El menú Ver</translation>
    </message>
    <message>
        <source>   The View menu changes how the game looks. Both choices are kept
with the game in progress in the file Fizzlebe.svg.</source>
        <translation>   El menú Ver cambia el aspecto del juego. Las dos opciones se
guardan con la partida en curso en el archivo Fizzlebe.svg.</translation>
    </message>
    <message>
        <source>- Zoom In (Ctrl++ or Ctrl+=): draws every window of the game two,
  three or four times as large, each dot a crisp square. Zoom In is
  greyed out when the next size would not fit on the screen.</source>
        <translation>- Ampliar (Control++ o Control+=): dibuja cada ventana del juego
  dos, tres o cuatro veces más grande, cada punto como un cuadrado
  nítido. Ampliar aparece en gris cuando el siguiente tamaño no
  cabría en la pantalla.</translation>
    </message>
    <message>
        <source>- Zoom Out (Ctrl+-): one size smaller again.</source>
        <translation>- Reducir (Control+-): vuelve a un tamaño menor.</translation>
    </message>
    <message>
        <source>- Normal Size (Ctrl+0): back to the size the game was made for.</source>
        <translation>- Tamaño normal (Control+0): vuelve al tamaño para el que se hizo el
  juego.</translation>
    </message>
    <message>
        <source>- Shapes on Balls: a small symbol on every fizzlebead, one shape for
  each colour, so the colours can be told apart without seeing them:
  a ring on blue, a square on magenta, a triangle on green, a plus
  on red and a cross on yellow. The next column and the bursts show
  them too.</source>
        <translation>- Formas en las bolas: un pequeño símbolo en cada bola, una forma
  por color, para distinguir los colores sin verlos: un anillo en el
  azul, un cuadrado en el magenta, un triángulo en el verde, un
  signo más en el rojo y una cruz en el amarillo. La siguiente
  columna y los estallidos también los muestran.</translation>
    </message>
    <message>
        <source>   5. Playing with the Keyboard</source>
        <translation>   5. Jugar con el teclado</translation>
    </message>
    <message>
        <source>   An arrow key shows a cursor on the board, a dashed black and
white frame inside a cell, first where the mouse last let go or on
the bottom-left cell; further arrows move it one cell, Home and End
to the ends of its row. Space or Enter acts on the cursor&apos;s cell as
a click there does. A click on the board hides the cursor until the
next arrow key.</source>
        <translation>   Una tecla de flecha muestra un cursor en el tablero, un marco
discontinuo blanco y negro dentro de una casilla, primero donde se
soltó el ratón por última vez o en la casilla de abajo a la
izquierda; las siguientes flechas lo mueven una casilla, y Inicio y
Fin a los extremos de su fila. Espacio o Intro actúa sobre la
casilla del cursor como un clic en ella. Un clic en el tablero
oculta el cursor hasta la siguiente tecla de flecha.</translation>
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
        <translation>   Con un lector de pantalla como Orca, la casilla bajo el cursor
tiene el foco siempre que la ventana del juego está activa, desde el
inicio y después de cada menú y ventana; la primera flecha parte de
ella. Una casilla se lee por su color, su resaltado y luego su
columna y su fila: «Amarillo, resaltado, 4, 5». Cada flecha lee la
nueva casilla, y «Borde del tablero» cuando el cursor no puede ir
más allá. Espacio o Intro dice en una frase lo que ha pasado:
«Bloque de 10 bolas amarillas, 90 puntos», «Bola sola, sin otras
amarillas al lado», «Resaltado quitado» o «Estallaron 10 amarillas,
90 puntos. Puntuación 90. Ahora magenta»; la frase termina con el
color que queda bajo el cursor y, en Continuo y Megadesplazamiento,
con la siguiente columna cuando cambia, leída de arriba abajo tal
como quedará en el tablero. Control+Z dice «Deshecho» y la
puntuación, o «Nada que deshacer». La puntuación y el estilo forman
la barra de estado de la ventana («Puntos 90, Estándar»), y la
ventana «¡Fin de la partida!» lee al abrirse las bolas que quedan,
la bonificación y el total. El tablero deja la tecla Intro del
teclado numérico a las órdenes del propio lector de pantalla.</translation>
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
        <translation>   Teclas que leen el tablero al instante: R lee la fila del cursor
y C su columna como tramos de colores («Fila 11: 4× verde, amarillo,
2× azul, 4× vacío»); B nombra los bloques más grandes, los mejores
primero, con sus puntos y posiciones; N lleva el cursor al siguiente
de esos bloques y K al siguiente bloque a lo largo de las filas; de
1 a 5 lo llevan a la siguiente bola azul, magenta, verde, roja o
amarilla; L dice las bolas y los bloques que quedan y cuántas bolas
más hay que eliminar para la bonificación. Mientras un lector de
pantalla está activo, Esc o Alt+F4 preguntan antes de cerrar el
juego (No es la respuesta por defecto); la partida se guarda en todo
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
        <translation>   Tableros numerados. Cada tablero tiene un número de hasta siete
cifras, y el número junto con el estilo fija el tablero y, en
Continuo y Megadesplazamiento, cada columna que entrará, hagas lo
que hagas. En el menú Juego, Reiniciar tablero (Ctrl+R) vuelve a
repartir desde el principio el tablero de la pantalla; Número de
tablero… muestra el número del tablero, para copiarlo y compartirlo,
y juega el tablero cuyo número escribas, en el estilo elegido para
la próxima partida; Tablero de hoy juega el tablero de la fecha de
hoy, el mismo para todos los jugadores ese día. Ambos preguntan
antes, como Nueva partida. Una partida guardada antes de que los
tableros tuvieran número no tiene ninguno, y entonces Reiniciar
tablero aparece en gris.</translation>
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
        <translation>   Par. Mientras juegas un tablero numerado, el juego juega el mismo
tablero desde el principio en segundo plano, conociendo cada columna
que entrará, con la búsqueda que usa la pista: unos segundos con la
prioridad más baja, esperando mientras haces clic o escribes y
mientras la pista piensa. Su mejor puntuación final, bonificación
incluida, es el par del tablero: la ventana de fin de partida lo
muestra en una línea propia bajo el botón, y la ventana Número de
tablero también lo muestra, «hasta ahora» mientras la búsqueda
continúa.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Fizzlebead - Manual</source>
        <translation>Fizzlebead - Manual</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Salir del programa</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Tamaño normal</translation>
    </message>
    <message>
        <source>&amp;Shapes on Balls</source>
        <translation>&amp;Formas en las bolas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>&amp;Manual…</translation>
    </message>
    <message>
        <source>&amp;Version History...</source>
        <translation>&amp;Historial de versiones…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de…</translation>
    </message>
    <message>
        <source>&amp;Restart Board</source>
        <translation>&amp;Reiniciar tablero</translation>
    </message>
    <message>
        <source>&amp;Board Number...</source>
        <translation>Número de &amp;tablero…</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>Tablero de &amp;hoy</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Salir sin guardar</translation>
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
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Reproducir sonidos</translation>
    </message>
    <message>
        <source>Confirm End Game</source>
        <translation>Confirmar fin de partida</translation>
    </message>
    <message>
        <source>Display Decimal Averages</source>
        <translation>Promedios con decimales</translation>
    </message>
    <message>
        <source>Display Bursts</source>
        <translation>Mostrar estallidos</translation>
    </message>
    <message>
        <source>Guest Mode</source>
        <translation>Modo invitado</translation>
    </message>
    <message>
        <source>Game style:</source>
        <translation>Estilo de juego:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>Megadesplazamiento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Applies to the next game</source>
        <translation>Se aplica a la próxima partida</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to begin a new game?</source>
        <translation>¿Seguro que quieres empezar una nueva partida?</translation>
    </message>
    <message>
        <source>Do you really want to reset your statistics?</source>
        <translation>¿Seguro que quieres restablecer tus estadísticas?</translation>
    </message>
    <message>
        <source>Do you really want to quit? The game is saved for next time.</source>
        <translation>¿Seguro que quieres salir? La partida se guarda para la próxima vez.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>

The old file is kept as %1.</source>
        <translation>

El archivo anterior se conserva como %1.</translation>
    </message>
    <message>
        <source>

It cannot be moved aside to %1: %2. It is left as it is, and this game will not be saved.</source>
        <translation>

No se puede mover a %1: %2. Se deja como está, y esta partida no se guardará.</translation>
    </message>
    <message>
        <source>Cannot find a saved game file in the local directory. A new file will be created with default settings.</source>
        <translation>No se encuentra ningún archivo de partida guardada en la carpeta local. Se creará un archivo nuevo con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>The file version of your saved game is incompatible with the program. All your saved game data will be reseted.</source>
        <translation>La versión del archivo de tu partida guardada no es compatible con el programa. Se restablecerán todos los datos de tu partida guardada.</translation>
    </message>
    <message>
        <source>Cannot read the saved game file %1: %2. A new game with default settings begins.</source>
        <translation>No se puede leer el archivo de partida guardada %1: %2. Empieza una partida nueva con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>Cannot create the saved game file %1: %2.</source>
        <translation>No se puede crear el archivo de partida guardada %1: %2.</translation>
    </message>
    <message>
        <source>The game was not saved. The file %1 could not be used at start-up and cannot be moved aside to %2: %3. It is left as it was.</source>
        <translation>La partida no se ha guardado. El archivo %1 no se pudo usar al iniciar y no se puede mover a %2: %3. Se deja como estaba.</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: %2.

</source>
        <translation>No se puede guardar la partida en %1: %2.

</translation>
    </message>
    <message>
        <source>The previous saved game is unchanged.</source>
        <translation>La partida guardada anterior no ha cambiado.</translation>
    </message>
    <message>
        <source>There is no earlier saved game file in its place.</source>
        <translation>No hay ningún archivo de partida guardada anterior en su lugar.</translation>
    </message>
    <message>
        <source>Fizzlebead is already running with the saved game file %1.

Only one copy at a time can keep the saved game, so this one closes and leaves the file as it is.</source>
        <translation>Fizzlebead ya se está ejecutando con el archivo de partida guardada %1.

Solo una copia del juego a la vez puede usar la partida guardada, así que esta se cierra y deja el archivo como está.</translation>
    </message>
    <message>
        <source>something else took the file&apos;s place</source>
        <translation>otra cosa ha ocupado el lugar del archivo</translation>
    </message>
    <message>
        <source>the folder %1 cannot be locked (%2), nor a lock file in it (%3)</source>
        <translation>no se puede bloquear la carpeta %1 (%2) ni un archivo de bloqueo en ella (%3)</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 no longer exists.</source>
        <translation>No se puede guardar la partida en %1: la carpeta %2 ya no existe.</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: something that is not this game&apos;s saved game took its place and cannot be moved aside to %2: %3. It is left as it is.</source>
        <translation>No se puede guardar la partida en %1: algo que no es una partida guardada de este juego ocupó su lugar y no se puede mover a %2: %3. Se deja como está.</translation>
    </message>
    <message>
        <source>Something that is not this game&apos;s saved game had taken the place of %1. It is kept as %2, and the game is saved in a new file.</source>
        <translation>Algo que no es una partida guardada de este juego había ocupado el lugar de %1. Se conserva como %2, y la partida se guarda en un archivo nuevo.</translation>
    </message>
    <message>
        <source>Fizzlebead cannot make sure that no other copy of it uses the saved game file %1: %2.

The game goes on. If another copy runs on the same file, the one that closes last keeps its game and the other&apos;s is lost.</source>
        <translation>Fizzlebead no puede asegurarse de que ninguna otra copia use el archivo de partida guardada %1: %2.

El juego continúa. Si otra copia usa el mismo archivo, la que se cierre la última conserva su partida y la de la otra se pierde.</translation>
    </message>
    <message>
        <source>Fizzlebead cannot keep its saved game in its data folder: %1.

This time the saved game file is the one in %2.</source>
        <translation>Fizzlebead no puede guardar su partida en su carpeta de datos: %1.

Esta vez el archivo de partida guardada es el de %2.</translation>
    </message>
    <message>
        <source>Cannot bring the saved game file %1 into the data folder %2: %3.

The file is left where it is, unchanged, and a new game begins in the data folder.</source>
        <translation>No se puede llevar el archivo de partida guardada %1 a la carpeta de datos %2: %3.

El archivo se queda donde está, sin cambios, y empieza una partida nueva en la carpeta de datos.</translation>
    </message>
    <message>
        <source>the folder no longer exists</source>
        <translation>la carpeta ya no existe</translation>
    </message>
    <message>
        <source>something else keeps taking the file&apos;s place</source>
        <translation>otra cosa sigue ocupando el lugar del archivo</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside: %1</source>
        <translation>está dañado y no se puede apartar: %1</translation>
    </message>
    <message>
        <source>it is another program&apos;s file</source>
        <translation>es un archivo de otro programa</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it</source>
        <translation>lo escribió una versión más reciente del juego</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <source>another folder took the place of the one the game started in</source>
        <translation>otra carpeta ha ocupado el lugar de aquella en la que empezó el juego</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a file</source>
        <translation>es un enlace simbólico, no un archivo</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder</source>
        <translation>ni XDG_DATA_HOME ni HOME indican una carpeta</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>cannot enter the folder %1: %2</source>
        <translation>no se puede entrar en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>it is longer than a saved game</source>
        <translation>es más largo que una partida guardada</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 is no longer the one the game started in. It was moved or replaced while the game ran, and what is there now is left as it is.</source>
        <translation>No se puede guardar la partida en %1: la carpeta %2 ya no es aquella en la que empezó el juego. Se movió o se sustituyó mientras el juego estaba abierto, y lo que hay ahora se deja como está.</translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s additional data in %1: %2. What is there is left as it is; the saved game is not affected.</source>
        <translation>No se pueden conservar los datos adicionales del juego en %1: %2. Lo que hay se deja como está; la partida guardada no se ve afectada.</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>Megadesplazamiento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>Styles</name>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>Megadesplazamiento</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>Megadesplazamiento</translation>
    </message>
</context>
<context>
    <name>VersionHistory</name>
    <message>
        <source>   Fizzlebead Version History</source>
        <translation>   Historial de versiones de Fizzlebead</translation>
    </message>
    <message>
        <source>   Description of the symbols:</source>
        <translation>   Significado de los símbolos:</translation>
    </message>
    <message>
        <source>[A] - Added</source>
        <translation>[A] - Añadido</translation>
    </message>
    <message>
        <source>[R] - Removed</source>
        <translation>[R] - Eliminado</translation>
    </message>
    <message>
        <source>[C] - Changed</source>
        <translation>[C] - Cambiado</translation>
    </message>
    <message>
        <source>[F] - Fixed</source>
        <translation>[F] - Corregido</translation>
    </message>
    <message>
        <source>[A] Hint in the Game menu (Ctrl+H) highlights the block that leads
     to the best final score it can find.</source>
        <translation>[A] Pista en el menú Juego (Control+H) resalta el bloque que lleva a
     la mejor puntuación final que puede encontrar.</translation>
    </message>
    <message>
        <source>[A] Fizzlebead speaks German, French, Spanish, Italian, Brazilian
     Portuguese, Dutch, Polish, Russian, Japanese and Simplified
     Chinese, in the language of the system.</source>
        <translation>[A] Fizzlebead habla alemán, francés, español, italiano, portugués
     de Brasil, neerlandés, polaco, ruso, japonés y chino
     simplificado, según el idioma del sistema.</translation>
    </message>
    <message>
        <source>[A] With a screen reader such as Orca, every cell, every move and
     the end of a game are spoken in one short sentence.</source>
        <translation>[A] Con un lector de pantalla como Orca, cada casilla, cada jugada y
     el final de una partida se anuncian en una sola frase corta.</translation>
    </message>
    <message>
        <source>[F] The main window keeps its place under every window manager:
     restart after restart and zoom after zoom it comes back where
     it was left, with its title bar on the screen.</source>
        <translation>[F] La ventana principal conserva su sitio con cualquier gestor de
     ventanas: reinicio tras reinicio y zoom tras zoom vuelve donde
     se dejó, con su barra de título dentro de la pantalla.</translation>
    </message>
    <message>
        <source>[F] The Options, Statistics and Game Over windows stay above the
     main window they belong to, and no title-bar button can end
     the game without saving it.</source>
        <translation>[F] Las ventanas Opciones, Estadísticas y «¡Fin de la partida!» se
     quedan encima de la ventana principal a la que pertenecen, y
     ningún botón de la barra de título puede terminar la partida
     sin guardarla.</translation>
    </message>
    <message>
        <source>[C] The zoom offers and restores only sizes that fit the screen.</source>
        <translation>[C] El zoom solo ofrece y restaura tamaños que caben en la pantalla.</translation>
    </message>
    <message>
        <source>[F] The yellow fizzlebead&apos;s cross is as bold as the other shapes,
     and the points bubble is crisp at every zoom, with its digits
     clear of the circle.</source>
        <translation>[F] La cruz de la bola amarilla es tan gruesa como las demás formas,
     y la burbuja de los puntos se ve nítida con cualquier zoom, con
     sus cifras separadas del círculo.</translation>
    </message>
    <message>
        <source>[C] Many smaller mends to play, to what a screen reader says and to
     keeping the saved game safe.</source>
        <translation>[C] Muchas mejoras menores en el juego, en lo que dice un lector de
     pantalla y en la seguridad de la partida guardada.</translation>
    </message>
    <message>
        <source>[A] The View menu: Zoom In, Zoom Out and Normal Size draw every
     window two, three or four times as large, with crisp pictures.</source>
        <translation>[A] El menú Ver: Ampliar, Reducir y Tamaño normal dibujan cada
     ventana dos, tres o cuatro veces más grande, con imágenes
     nítidas.</translation>
    </message>
    <message>
        <source>[A] Shapes on Balls: a symbol of its colour&apos;s own shape on every
     fizzlebead, so the colours can be told apart without seeing
     them.</source>
        <translation>[A] Formas en las bolas: en cada bola, un símbolo con la forma
     propia de su color, para distinguir los colores sin verlos.</translation>
    </message>
    <message>
        <source>[A] Play with the keyboard: the arrow keys, Home and End move a
     cursor over the board; Space or Enter acts on its ball as a
     mouse click does.</source>
        <translation>[A] Jugar con el teclado: las flechas, Inicio y Fin mueven un cursor
     por el tablero; Espacio o Intro actúa sobre su bola como un
     clic del ratón.</translation>
    </message>
    <message>
        <source>[A] A screen reader reads the board cell by cell, the highlighted
     block, its points, the score and the next column.</source>
        <translation>[A] Un lector de pantalla lee el tablero casilla por casilla, el
     bloque resaltado, sus puntos, la puntuación y la siguiente
     columna.</translation>
    </message>
    <message>
        <source>[A] The undo button has a name a screen reader can speak.</source>
        <translation>[A] El botón Deshacer tiene un nombre que un lector de pantalla
     puede decir.</translation>
    </message>
    <message>
        <source>[F] The statistics are saved as soon as they are reset, so they stay
     cleared even when the program does not end normally.</source>
        <translation>[F] Las estadísticas se guardan en cuanto se restablecen, así que
     siguen borradas aunque el programa no termine con normalidad.</translation>
    </message>
    <message>
        <source>[C] The About window names the Fizzlebead developers and points to
     the project&apos;s issue tracker for suggestions and error reports.</source>
        <translation>[C] La ventana Acerca de nombra a los desarrolladores de Fizzlebead
     y remite al gestor de incidencias del proyecto para sugerencias
     e informes de errores.</translation>
    </message>
    <message>
        <source>[F] Closing the Options window with Esc while the game style list
     has the focus keeps the changes, as OK does.</source>
        <translation>[F] Cerrar la ventana Opciones con Esc mientras la lista de estilos
     de juego tiene el foco conserva los cambios, como Aceptar.</translation>
    </message>
    <message>
        <source>[A] Guest Mode: guests can play without affecting the statistics of
     the game styles.</source>
        <translation>[A] Modo invitado: los invitados pueden jugar sin afectar a las
     estadísticas de los estilos de juego.</translation>
    </message>
    <message>
        <source>[A] MegaShift, the game style that joins Shifter and Continuous.</source>
        <translation>[A] Megadesplazamiento, el estilo de juego que une Desplazamiento y
     Continuo.</translation>
    </message>
    <message>
        <source>[R] The sound played when a block is highlighted; sounds now mark
     bursts, undo and the start and end of a game.</source>
        <translation>[R] El sonido al resaltar un bloque; ahora los sonidos marcan los
     estallidos, el deshacer y el principio y el final de una
     partida.</translation>
    </message>
    <message>
        <source>[A] Continuous game style, with a bar below the board that shows the
     next column.</source>
        <translation>[A] Estilo de juego Continuo, con una barra bajo el tablero que
     muestra la siguiente columna.</translation>
    </message>
    <message>
        <source>[A] Shifter game style.</source>
        <translation>[A] Estilo de juego Desplazamiento.</translation>
    </message>
    <message>
        <source>[A] Breaker bonus for leaving fewer than 5 fizzlebeads on the board.</source>
        <translation>[A] Bonificación por limpieza al dejar menos de 5 bolas en el
     tablero.</translation>
    </message>
    <message>
        <source>[A] Undo button beside the score.</source>
        <translation>[A] Botón Deshacer junto a la puntuación.</translation>
    </message>
    <message>
        <source>[A] Option Display Decimal Averages for the Statistics and Game Over
     windows.</source>
        <translation>[A] Opción Promedios con decimales para las ventanas Estadísticas y
     de fin de partida.</translation>
    </message>
    <message>
        <source>[C] New Game asks before it ends a game in progress (option Confirm
     End Game).</source>
        <translation>[C] Nueva partida pregunta antes de terminar una partida en curso
     (opción Confirmar fin de partida).</translation>
    </message>
    <message>
        <source>[F] The main window comes back at the place where it was left.</source>
        <translation>[F] La ventana principal vuelve a aparecer en el lugar donde se
     dejó.</translation>
    </message>
    <message>
        <source>[A] First version: the Standard game style, sounds, statistics, a
     manual and the About window, with the game in progress and the
     statistics kept in the saved-game file Fizzlebe.svg.</source>
        <translation>[A] Primera versión: el estilo de juego Estándar, sonidos,
     estadísticas, un manual y la ventana Acerca de, con la partida
     en curso y las estadísticas guardadas en el archivo de partida
     Fizzlebe.svg.</translation>
    </message>
</context>
<context>
    <name>VersionHistoryWindow</name>
    <message>
        <source>Fizzlebead - Version History</source>
        <translation>Fizzlebead - Historial de versiones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
