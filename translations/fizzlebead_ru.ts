<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Fizzlebead - About</source>
        <translation>Fizzlebead - О программе</translation>
    </message>
    <message>
        <source>Fizzlebead</source>
        <translation>Fizzlebead</translation>
    </message>
    <message>
        <source>by the Fizzlebead developers</source>
        <translation>от разработчиков Fizzlebead</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>   Fizzlebead grew out of the classic puzzle of bursting blocks of like-coloured pieces.</source>
        <translation>   Fizzlebead вырос из классической головоломки, в которой лопают группы фигур одного цвета.</translation>
    </message>
    <message>
        <source>   Written by the Fizzlebead developers. Version 1.00 was first made in January 2025; later changes are listed in the Version History.</source>
        <translation>   Написано разработчиками Fizzlebead. Версия 1.00 появилась в январе 2025 года; дальнейшие изменения перечислены в истории версий.</translation>
    </message>
    <message>
        <source>   Fizzlebead may be copied and shared freely. Whoever changes its files must say so and must not pass the result on as the original game.</source>
        <translation>   Fizzlebead можно свободно копировать и распространять. Тот, кто изменяет его файлы, должен указать это и не вправе выдавать результат за исходную игру.</translation>
    </message>
    <message>
        <source>   The rules were settled over many test games so that patience pays: one large block brings far more points than several small ones.</source>
        <translation>   Правила выверены во многих пробных играх так, чтобы терпение окупалось: одна большая группа приносит куда больше очков, чем несколько маленьких.</translation>
    </message>
    <message>
        <source>   Suggestions and error reports are welcome in the project&apos;s issue tracker.</source>
        <translation>   Предложения и сообщения об ошибках принимаются в системе отслеживания ошибок проекта.</translation>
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
            <numerusform>%n шарик, цвет %1</numerusform>
            <numerusform>%n шарика, цвет %1</numerusform>
            <numerusform>%n шариков, цвет %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n очко</numerusform>
            <numerusform>%n очка</numerusform>
            <numerusform>%n очков</numerusform>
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
        <translation>Теперь %1</translation>
    </message>
    <message>
        <source>%1, highlighted</source>
        <translation>%1, выделен</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <translation>Счёт %1, %2</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Счёт %1</translation>
    </message>
    <message>
        <source>Block of %1</source>
        <translation>Группа: %1</translation>
    </message>
    <message>
        <source>Single %1 ball, no block</source>
        <translation>Одиночный шарик, цвет %1, группы нет</translation>
    </message>
    <message>
        <source>Empty cell, no ball</source>
        <translation>Пустая клетка, шарика нет</translation>
    </message>
    <message>
        <source>Highlight removed</source>
        <translation>Выделение снято</translation>
    </message>
    <message numerus="yes">
        <source>Burst %n %1, %2</source>
        <translation>
            <numerusform>Лопнул %n шарик, цвет %1, %2</numerusform>
            <numerusform>Лопнули %n шарика, цвет %1, %2</numerusform>
            <numerusform>Лопнуло %n шариков, цвет %1, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Нечего отменять</translation>
    </message>
    <message>
        <source>Edge of the board</source>
        <translation>Край поля</translation>
    </message>
    <message>
        <source>New game, %1</source>
        <translation>Новая игра, %1</translation>
    </message>
    <message>
        <source>Next column empty</source>
        <translation>Следующий столбец пуст</translation>
    </message>
    <message>
        <source>Board cleared</source>
        <translation>Поле расчищено</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>Групп больше нет</translation>
    </message>
    <message>
        <source>Balls left: %1, breaker bonus %2, total %3</source>
        <translation>Осталось шариков: %1, бонус за расчистку %2, итог %3</translation>
    </message>
    <message numerus="yes">
        <source>Hint: %n %1 at column %2, row %3</source>
        <translation>
            <numerusform>Подсказка: %n шарик, цвет %1, в столбце %2, строке %3</numerusform>
            <numerusform>Подсказка: %n шарика, цвет %1, в столбце %2, строке %3</numerusform>
            <numerusform>Подсказка: %n шариков, цвет %1, в столбце %2, строке %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>a cell: its colour, its column, its row</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Next column, top to bottom: %1</source>
        <translation>Следующий столбец, сверху вниз: %1</translation>
    </message>
    <message>
        <source>Guest game, not counted</source>
        <translation>Гостевая игра, не учитывается</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>Игровое поле</translation>
    </message>
</context>
<context>
    <name>BoardNumberDialog</name>
    <message>
        <source>Board Number</source>
        <translation>Номер поля</translation>
    </message>
    <message>
        <source>This board:</source>
        <translation>Это поле:</translation>
    </message>
    <message>
        <source>This game was saved before boards had numbers.</source>
        <translation>Эта игра сохранена до того, как у полей появились номера.</translation>
    </message>
    <message>
        <source>Play board &amp;number:</source>
        <translation>&amp;Номер поля для игры:</translation>
    </message>
    <message>
        <source>Number of the board to play</source>
        <translation>Номер поля, которое вы хотите сыграть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Играть</translation>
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
            <numerusform>%n шарик, цвет %1, в столбце %2, строке %3</numerusform>
            <numerusform>%n шарика, цвет %1, в столбце %2, строке %3</numerusform>
            <numerusform>%n шариков, цвет %1, в столбце %2, строке %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>Column %1, top to bottom: %2</source>
        <translation>Столбец %1, сверху вниз: %2</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>Групп больше нет</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the blocks of a list</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Blocks: %1, best first: %2</source>
        <translation>Групп: %1, сначала лучшие: %2</translation>
    </message>
    <message>
        <source>Balls left: %1, blocks: %2</source>
        <translation>Осталось шариков: %1, групп: %2</translation>
    </message>
    <message>
        <source>Clear %1 more for the bonus</source>
        <translation>Уберите ещё %1 ради бонуса</translation>
    </message>
    <message>
        <source>Bonus now %1 points</source>
        <translation>Бонус сейчас %1 очков</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 из %2: %3</translation>
    </message>
    <message>
        <source>No %1 ball</source>
        <translation>Нет шариков, цвет %1</translation>
    </message>
</context>
<context>
    <name>ColourInSentence</name>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>пурпурный</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
</context>
<context>
    <name>ColourWord</name>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>пурпурный</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>High Score!</source>
        <translation>Новый рекорд!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Игра окончена!</translation>
    </message>
</context>
<context>
    <name>GameOverDialog</name>
    <message>
        <source>Game Over!</source>
        <translation>Игра окончена!</translation>
    </message>
    <message>
        <source>Game Score:</source>
        <translation>Очки за игру:</translation>
    </message>
    <message>
        <source>Breaker Bonus:</source>
        <translation>Бонус за расчистку:</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>Всего очков:</translation>
    </message>
    <message>
        <source>Average Score:</source>
        <translation>Средний счёт:</translation>
    </message>
    <message>
        <source>Games Played:</source>
        <translation>Сыграно игр:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Board %1: par not known yet</source>
        <translation>Поле %1: пар пока неизвестен</translation>
    </message>
    <message>
        <source>Board %1: par so far %2</source>
        <translation>Поле %1: пар пока %2</translation>
    </message>
    <message>
        <source>Board %1: par %2</source>
        <translation>Поле %1: пар %2</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>   Fizzlebead Help</source>
        <translation>   Справка Fizzlebead</translation>
    </message>
    <message>
        <source>   Contents:</source>
        <translation>   Содержание:</translation>
    </message>
    <message>
        <source>1. Playing Fizzlebead</source>
        <translation>1. Как играть в Fizzlebead</translation>
    </message>
    <message>
        <source>2. Setting Fizzlebead Options</source>
        <translation>2. Параметры Fizzlebead</translation>
    </message>
    <message>
        <source>3. Statistics</source>
        <translation>3. Статистика</translation>
    </message>
    <message>
        <source>4. The View Menu</source>
        <translation>4. Меню «Вид»</translation>
    </message>
    <message>
        <source>5. Playing with the Keyboard</source>
        <translation>5. Игра с клавиатуры</translation>
    </message>
    <message>
        <source>   1. Playing Fizzlebead</source>
        <translation>   1. Как играть в Fizzlebead</translation>
    </message>
    <message>
        <source>   The board holds fizzlebeads of five colours, 11 columns wide and
12 rows high. Your aim is to line up fizzlebeads of the same colour
into large blocks before you burst them: the more fizzlebeads a
block holds, the more points it brings. A block of n fizzlebeads is
worth n x (n - 1) points, so one block of ten (90 points) beats five
blocks of two (10 points in all). Plan ahead: bursting a small block
first can join two parts of a larger block.</source>
        <translation>   На поле лежат шарики пяти цветов: 11 столбцов в ширину и 12 строк
в высоту. Ваша цель — собрать шарики одного цвета в большие группы,
прежде чем лопать их: чем больше шариков в группе, тем больше очков
она приносит. Группа из n шариков стоит n x (n - 1) очков, так что
одна группа из десяти (90 очков) выгоднее пяти групп из двух (всего
10 очков). Думайте наперёд: если сначала убрать маленькую группу,
могут соединиться две части большой.</translation>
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
        <translation>   Чтобы группа лопнула, шарик должен касаться хотя бы одного шарика
своего цвета слева или справа, сверху или снизу. Первый щелчок
выделяет всю группу, к которой он относится, и рядом появляется
новый шарик с числом очков, которые принесёт эта группа. Второй
щелчок по выделенной группе лопает её: шарики сверху падают вниз, и
поле смыкается. Щелчок в любом другом месте только снимает
выделение. Если в окне «Параметры» отмечен флажок «Анимация лопания
шариков», вы увидите, как группа разлетается, прежде чем исчезнуть.
Игра заканчивается, когда никакие два соседних шарика уже не
совпадают по цвету.</translation>
    </message>
    <message>
        <source>   Breaker Bonus. Leave fewer than 5 unburst fizzlebeads on the
board and you earn more points at the end of the game: 100 points
for a cleared board, and 80, 60, 40 or 20 points for 1, 2, 3 or 4
fizzlebeads left. The bonus is added to the game&apos;s total in the Game
Over window, and the total is what the statistics count.</source>
        <translation>   Бонус за расчистку. Если на поле останется меньше 5 шариков, в
конце игры вы получите дополнительные очки: 100 очков за пустое поле
и 80, 60, 40 или 20 очков, если осталось 1, 2, 3 или 4 шарика. Бонус
прибавляется к итогу игры в окне «Игра окончена!», и именно этот
итог учитывается в статистике.</translation>
    </message>
    <message>
        <source>   Undo. The last move can be taken back with the Undo button beside
the score, or with Undo in the Options menu (Ctrl+Z). Undo takes
back the points too and, in Continuous and MegaShift, the new
columns. Only one move can be taken back, and not once the game has
ended.</source>
        <translation>   Отмена. Последний ход можно отменить кнопкой «Отменить» рядом со
счётом или командой «Отменить» в меню «Параметры» (Ctrl+Z). При
отмене снимаются и очки за этот ход, а в стилях «Непрерывный» и
«Мегасдвиг» исчезают и новые столбцы. Отменить можно только один ход
и только пока игра не окончена.</translation>
    </message>
    <message>
        <source>   Hint. Choose Hint in the Game menu (or press Ctrl+H) and the game
searches for the block that leads to the best final score, breaker
bonus included, and highlights it as a click would. The keyboard
cursor moves onto it, so Space or Enter bursts it. The search sees
only what you see: the board and, in Continuous and MegaShift, the
next column in the bar. A click, a key or a menu command while it
thinks stops it.</source>
        <translation>   Подсказка. Выберите «Подсказка» в меню «Игра» (или нажмите
Ctrl+H), и игра найдёт группу, которая ведёт к лучшему итоговому
счёту с учётом бонуса за расчистку, и выделит её, как это сделал бы
щелчок. Курсор клавиатуры переходит на неё, так что после нажатия
Пробела или Enter она лопнет. Поиск видит только то, что видите вы:
поле, а в стилях «Непрерывный» и «Мегасдвиг» — ещё и следующий
столбец на полосе. Щелчок, клавиша или команда меню во время поиска
прерывают его.</translation>
    </message>
    <message>
        <source>   2. Setting Fizzlebead Options</source>
        <translation>   2. Параметры Fizzlebead</translation>
    </message>
    <message>
        <source>   To open the Options window:</source>
        <translation>   Чтобы открыть окно «Параметры»:</translation>
    </message>
    <message>
        <source>- Click Options in the menu bar.</source>
        <translation>- Щёлкните «Параметры» в строке меню.</translation>
    </message>
    <message>
        <source>- Choose Options... (or press Ctrl+O).</source>
        <translation>- Выберите «Параметры…» (или нажмите Ctrl+O).</translation>
    </message>
    <message>
        <source>- Change the settings, then click OK or press Enter.</source>
        <translation>- Измените настройки, затем нажмите кнопку OK или клавишу Enter.</translation>
    </message>
    <message>
        <source>   Every way of closing the window (OK, Enter, Esc or the close
button of its title bar) keeps your changes. The options:</source>
        <translation>   Как бы вы ни закрыли окно (OK, Enter, Esc или кнопка закрытия в
его заголовке), изменения сохраняются. Параметры:</translation>
    </message>
    <message>
        <source>    - Play Sounds: plays a sound when fizzlebeads burst, when a move
      is undone, when a game ends and when a new game begins.</source>
        <translation>    - Воспроизводить звуки: звук раздаётся, когда шарики лопаются,
      когда ход отменяется, когда игра заканчивается и когда
      начинается новая.</translation>
    </message>
    <message>
        <source>    - Confirm End Game: asks a confirmation question before the
      current game is ended by New Game; the game that follows a
      finished game starts without a question.</source>
        <translation>    - Подтверждать конец игры: перед тем как «Новая игра» прервёт
      текущую игру, задаётся вопрос; игра, следующая за законченной,
      начинается без вопроса.</translation>
    </message>
    <message>
        <source>    - Guest Mode: guests play without affecting the statistics.
      Ticking it makes the current game a guest game at once;
      clearing it affects only games started afterwards. At the end
      of a guest game the window shows --- for the average and the
      games played.</source>
        <translation>    - Гостевой режим: гости играют, не влияя на статистику. Если
      отметить флажок, текущая игра сразу становится гостевой; если
      снять его, это коснётся только игр, начатых после. В конце
      гостевой игры окно показывает --- вместо среднего и числа
      сыгранных игр.</translation>
    </message>
    <message>
        <source>    - Game Style: affects only games started afterwards. The styles:</source>
        <translation>    - Стиль игры: касается только игр, начатых после. Стили:</translation>
    </message>
    <message>
        <source>        - Standard: a set number of fizzlebeads that never grows;
          the columns close up towards the right.</source>
        <translation>        - Стандартный: постоянное число шариков, которое никогда не
          растёт; столбцы сдвигаются вправо.</translation>
    </message>
    <message>
        <source>        - Continuous: whenever a vertical set is burst and the rest
          have shifted right, a new random column pops up on the
          left, so a game can go on for a long time. A bar below the
          board shows the next column.</source>
        <translation>        - Непрерывный: каждый раз, когда лопнет целый столбец и
          остальные сдвинутся вправо, слева появляется новый
          случайный столбец, так что игра может длиться долго.
          Полоса под полем показывает следующий столбец.</translation>
    </message>
    <message>
        <source>        - Shifter: after a burst all remaining fizzlebeads above and
          to the left shift down and to the right.</source>
        <translation>        - Сдвиг: после того как группа лопнет, все оставшиеся шарики
          выше и левее сдвигаются вниз и вправо.</translation>
    </message>
    <message>
        <source>        - MegaShift: Shifter and Continuous together: fizzlebeads
          shift down and right while empty columns fill on the left.</source>
        <translation>        - Мегасдвиг: «Сдвиг» и «Непрерывный» вместе: шарики
          сдвигаются вниз и вправо, а пустые столбцы заполняются
          слева.</translation>
    </message>
    <message>
        <source>   3. Statistics </source>
        <translation>   3. Статистика</translation>
    </message>
    <message>
        <source>   Statistics are recorded for each game style separately and kept
with the game in progress in the file Fizzlebe.svg; guest games are
not counted. To open the Statistics window:</source>
        <translation>   Статистика ведётся отдельно для каждого стиля игры и хранится
вместе с текущей игрой в файле Fizzlebe.svg; гостевые игры не
учитываются. Чтобы открыть окно «Статистика»:</translation>
    </message>
    <message>
        <source>- Choose Statistics... (or press Ctrl+S).</source>
        <translation>- Выберите «Статистика…» (или нажмите Ctrl+S).</translation>
    </message>
    <message>
        <source>   For each style the window shows three figures:</source>
        <translation>   Для каждого стиля окно показывает три числа:</translation>
    </message>
    <message>
        <source>- Games: the number of games played.</source>
        <translation>- Игры: число сыгранных игр.</translation>
    </message>
    <message>
        <source>- Average: the average score over the style&apos;s games, with
  two decimals when Display Decimal Averages is ticked.</source>
        <translation>- Среднее: средний счёт игр этого стиля, с двумя знаками после
  запятой, если отмечен флажок «Средние с дробной частью».</translation>
    </message>
    <message>
        <source>- High: the style&apos;s high score.</source>
        <translation>- Рекорд: лучший счёт в этом стиле.</translation>
    </message>
    <message>
        <source>   Scores count the breaker bonus. The Reset button, after a
confirmation, clears all the statistics of every style. The game in
progress and the options stay as they are.</source>
        <translation>   В счёт входит бонус за расчистку. Кнопка «Сбросить» после
подтверждения стирает всю статистику всех стилей. Текущая игра и
параметры остаются как есть.</translation>
    </message>
    <message>
        <source>   4. The View Menu</source>
        <translation>   4. Меню «Вид»</translation>
    </message>
    <message>
        <source>   The View menu changes how the game looks. Both choices are kept
with the game in progress in the file Fizzlebe.svg.</source>
        <translation>   Меню «Вид» меняет внешний вид игры. Оба выбора хранятся вместе с
текущей игрой в файле Fizzlebe.svg.</translation>
    </message>
    <message>
        <source>- Zoom In (Ctrl++ or Ctrl+=): draws every window of the game two,
  three or four times as large, each dot a crisp square. Zoom In is
  greyed out when the next size would not fit on the screen.</source>
        <translation>- Увеличить (Ctrl++ или Ctrl+=): рисует каждое окно игры в два, три
  или четыре раза крупнее, каждую точку чётким квадратиком. Пункт
  «Увеличить» недоступен, если следующий размер не поместится на
  экране.</translation>
    </message>
    <message>
        <source>- Zoom Out (Ctrl+-): one size smaller again.</source>
        <translation>- Уменьшить (Ctrl+-): на один размер меньше.</translation>
    </message>
    <message>
        <source>- Normal Size (Ctrl+0): back to the size the game was made for.</source>
        <translation>- Обычный размер (Ctrl+0): назад к размеру, для которого создана
  игра.</translation>
    </message>
    <message>
        <source>- Shapes on Balls: a small symbol on every fizzlebead, one shape for
  each colour, so the colours can be told apart without seeing them:
  a ring on blue, a square on magenta, a triangle on green, a plus
  on red and a cross on yellow. The next column and the bursts show
  them too.</source>
        <translation>- Фигуры на шариках: маленький значок на каждом шарике, своя фигура
  для каждого цвета, чтобы цвета можно было различить, не видя их:
  кольцо на синем, квадрат на пурпурном, треугольник на зелёном,
  плюс на красном и крестик на жёлтом. Их показывают и следующий
  столбец, и лопающиеся шарики.</translation>
    </message>
    <message>
        <source>   5. Playing with the Keyboard</source>
        <translation>   5. Игра с клавиатуры</translation>
    </message>
    <message>
        <source>   An arrow key shows a cursor on the board, a dashed black and
white frame inside a cell, first where the mouse last let go or on
the bottom-left cell; further arrows move it one cell, Home and End
to the ends of its row. Space or Enter acts on the cursor&apos;s cell as
a click there does. A click on the board hides the cursor until the
next arrow key.</source>
        <translation>   Клавиша со стрелкой показывает на поле курсор — пунктирную
чёрно-белую рамку внутри клетки: сначала там, где в последний раз
отпустили кнопку мыши, или в нижней левой клетке; следующие стрелки
перемещают его на одну клетку, Home и End — к концам его строки.
Пробел или Enter действуют на клетку под курсором так же, как щелчок
по ней. Щелчок по полю скрывает курсор до следующего нажатия
стрелки.</translation>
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
        <translation>   С программой экранного доступа, например Orca, фокус находится на
клетке под курсором всякий раз, когда окно игры активно: с самого
запуска и после каждого меню и окна; первая стрелка двигает курсор
от этой клетки. Клетка читается по цвету, выделению, а затем по
столбцу и строке: «Жёлтый, выделен, 4, 5». Каждая стрелка читает
новую клетку, а если курсору дальше некуда — «Край поля». Пробел или
Enter одной фразой сообщает, что произошло: «Группа: 10 шариков,
цвет жёлтый, 90 очков», «Одиночный шарик, цвет жёлтый, группы нет»,
«Выделение снято» или «Лопнуло 10 шариков, цвет жёлтый, 90 очков.
Счёт 90. Теперь пурпурный»; фраза заканчивается цветом, который
теперь под курсором, а в стилях «Непрерывный» и «Мегасдвиг» —
следующим столбцом, если он изменился, прочитанным сверху вниз, как
он встанет на поле. Ctrl+Z говорит «Отменено» и счёт или «Нечего
отменять». Счёт и стиль показаны в строке состояния окна («Счёт 90,
Стандартный»), а окно «Игра окончена!» при открытии читает
оставшиеся шарики, бонус и итог. Клавишу Enter на цифровой
клавиатуре поле оставляет командам самой программы экранного
доступа.</translation>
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
        <translation>   Клавиши, которые сразу читают поле: R читает строку курсора, а C
— его столбец как серии цветов («Строка 11: 4× зелёный, жёлтый, 2×
синий, 4× пусто»); B называет самые большие группы, сначала лучшие,
с очками и местами; N переводит курсор к следующей из этих групп, а
K — к следующей группе вдоль строк; клавиши от 1 до 5 переводят его
к следующему синему, пурпурному, зелёному, красному или жёлтому
шарику; L называет оставшиеся шарики и группы и сколько ещё шариков
убрать ради бонуса. Пока работает программа экранного доступа, Esc
или Alt+F4 спрашивают перед закрытием игры (по умолчанию «Нет»);
игра сохраняется в любом случае.</translation>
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
        <translation>   Номера полей. У каждого поля есть номер длиной до семи цифр, и
номер вместе со стилем задаёт поле, а в стилях Непрерывный и
Мегасдвиг — и каждый столбец, который войдёт, что бы вы ни делали. В
меню Игра команда Начать поле заново (Ctrl+R) раздаёт поле на экране
ещё раз с самого начала; Номер поля… показывает номер поля, чтобы
скопировать его и поделиться, и начинает поле с введённым номером в
стиле, выбранном для следующей игры; Поле дня начинает поле
сегодняшней даты, в этот день одно и то же для всех игроков. Обе
команды сначала спрашивают, как Новая игра. У игры, сохранённой до
того, как у полей появились номера, номера нет, и тогда команда
Начать поле заново недоступна.</translation>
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
        <translation>   Пар. Пока вы играете на поле с номером, игра в фоне разыгрывает
то же поле с самого начала, зная каждый столбец, который войдёт, тем
же поиском, что и подсказка: несколько секунд с самым низким
приоритетом, с паузой, пока вы щёлкаете или печатаете и пока думает
подсказка. Её лучший итоговый счёт с бонусом — пар поля: окно конца
игры показывает его отдельной строкой под кнопкой, и окно Номер поля
тоже показывает его, «пока», если поиск ещё идёт.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Fizzlebead - Manual</source>
        <translation>Fizzlebead - Руководство</translation>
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
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Выйти из программы</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Параметры…</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Статистика…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Обычный размер</translation>
    </message>
    <message>
        <source>&amp;Shapes on Balls</source>
        <translation>&amp;Фигуры на шариках</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>&amp;Руководство…</translation>
    </message>
    <message>
        <source>&amp;Version History...</source>
        <translation>&amp;История версий…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе…</translation>
    </message>
    <message>
        <source>&amp;Restart Board</source>
        <translation>Начать поле &amp;заново</translation>
    </message>
    <message>
        <source>&amp;Board Number...</source>
        <translation>Н&amp;омер поля…</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>Поле &amp;дня</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Выйти без сохранения</translation>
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
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Воспроизводить звуки</translation>
    </message>
    <message>
        <source>Confirm End Game</source>
        <translation>Подтверждать конец игры</translation>
    </message>
    <message>
        <source>Display Decimal Averages</source>
        <translation>Средние с дробной частью</translation>
    </message>
    <message>
        <source>Display Bursts</source>
        <translation>Анимация лопания шариков</translation>
    </message>
    <message>
        <source>Guest Mode</source>
        <translation>Гостевой режим</translation>
    </message>
    <message>
        <source>Game style:</source>
        <translation>Стиль игры:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Непрерывный</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>Мегасдвиг</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies to the next game</source>
        <translation>Действует со следующей игры</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to begin a new game?</source>
        <translation>Вы действительно хотите начать новую игру?</translation>
    </message>
    <message>
        <source>Do you really want to reset your statistics?</source>
        <translation>Вы действительно хотите сбросить статистику?</translation>
    </message>
    <message>
        <source>Do you really want to quit? The game is saved for next time.</source>
        <translation>Вы действительно хотите выйти? Игра сохранится до следующего раза.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>это именованный канал, а не файл</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>это устройство, а не файл</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>это сокет, а не файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>

The old file is kept as %1.</source>
        <translation>

Старый файл сохранён как %1.</translation>
    </message>
    <message>
        <source>

It cannot be moved aside to %1: %2. It is left as it is, and this game will not be saved.</source>
        <translation>

Его нельзя переместить в %1: %2. Он остаётся как есть, и эта игра не будет сохранена.</translation>
    </message>
    <message>
        <source>Cannot find a saved game file in the local directory. A new file will be created with default settings.</source>
        <translation>В локальной папке не найден файл сохранённой игры. Будет создан новый файл с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>The file version of your saved game is incompatible with the program. All your saved game data will be reseted.</source>
        <translation>Версия файла сохранённой игры несовместима с программой. Все данные сохранённой игры будут сброшены.</translation>
    </message>
    <message>
        <source>Cannot read the saved game file %1: %2. A new game with default settings begins.</source>
        <translation>Не удаётся прочитать файл сохранённой игры %1: %2. Начинается новая игра с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>Cannot create the saved game file %1: %2.</source>
        <translation>Не удаётся создать файл сохранённой игры %1: %2.</translation>
    </message>
    <message>
        <source>The game was not saved. The file %1 could not be used at start-up and cannot be moved aside to %2: %3. It is left as it was.</source>
        <translation>Игра не сохранена. Файл %1 не удалось использовать при запуске, и его нельзя переместить в %2: %3. Он остаётся как был.</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: %2.

</source>
        <translation>Не удаётся сохранить игру в %1: %2.

</translation>
    </message>
    <message>
        <source>The previous saved game is unchanged.</source>
        <translation>Предыдущая сохранённая игра не изменилась.</translation>
    </message>
    <message>
        <source>There is no earlier saved game file in its place.</source>
        <translation>На этом месте нет более раннего файла сохранённой игры.</translation>
    </message>
    <message>
        <source>Fizzlebead is already running with the saved game file %1.

Only one copy at a time can keep the saved game, so this one closes and leaves the file as it is.</source>
        <translation>Fizzlebead уже запущен с файлом сохранённой игры %1.

Вести сохранённую игру может только одна копия программы, поэтому эта копия закрывается и оставляет файл как есть.</translation>
    </message>
    <message>
        <source>something else took the file&apos;s place</source>
        <translation>место файла занял другой объект</translation>
    </message>
    <message>
        <source>the folder %1 cannot be locked (%2), nor a lock file in it (%3)</source>
        <translation>не удаётся заблокировать ни папку %1 (%2), ни файл блокировки в ней (%3)</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 no longer exists.</source>
        <translation>Не удаётся сохранить игру в %1: папка %2 больше не существует.</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: something that is not this game&apos;s saved game took its place and cannot be moved aside to %2: %3. It is left as it is.</source>
        <translation>Не удаётся сохранить игру в %1: его место занял объект, не являющийся сохранённой игрой этой игры, и его нельзя переместить в %2: %3. Он остаётся как есть.</translation>
    </message>
    <message>
        <source>Something that is not this game&apos;s saved game had taken the place of %1. It is kept as %2, and the game is saved in a new file.</source>
        <translation>Место файла %1 занял объект, не являющийся сохранённой игрой этой игры. Он сохранён как %2, а игра сохраняется в новый файл.</translation>
    </message>
    <message>
        <source>Fizzlebead cannot make sure that no other copy of it uses the saved game file %1: %2.

The game goes on. If another copy runs on the same file, the one that closes last keeps its game and the other&apos;s is lost.</source>
        <translation>Fizzlebead не может убедиться, что файл сохранённой игры %1 не используется другой копией: %2.

Игра продолжается. Если с тем же файлом работает другая копия, игру сохранит та, что закроется последней, а игра другой будет потеряна.</translation>
    </message>
    <message>
        <source>Fizzlebead cannot keep its saved game in its data folder: %1.

This time the saved game file is the one in %2.</source>
        <translation>Fizzlebead не может хранить сохранённую игру в своей папке данных: %1.

На этот раз используется файл сохранённой игры в %2.</translation>
    </message>
    <message>
        <source>Cannot bring the saved game file %1 into the data folder %2: %3.

The file is left where it is, unchanged, and a new game begins in the data folder.</source>
        <translation>Не удаётся перенести файл сохранённой игры %1 в папку данных %2: %3.

Файл остаётся на месте без изменений, а в папке данных начинается новая игра.</translation>
    </message>
    <message>
        <source>the folder no longer exists</source>
        <translation>папка больше не существует</translation>
    </message>
    <message>
        <source>something else keeps taking the file&apos;s place</source>
        <translation>место файла снова и снова занимает другой объект</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside: %1</source>
        <translation>он повреждён, и его не удаётся отложить в сторону: %1</translation>
    </message>
    <message>
        <source>it is another program&apos;s file</source>
        <translation>это файл другой программы</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it</source>
        <translation>его записала более новая версия игры</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>он повреждён</translation>
    </message>
    <message>
        <source>another folder took the place of the one the game started in</source>
        <translation>место папки, в которой была запущена игра, заняла другая папка</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a file</source>
        <translation>это символическая ссылка, а не файл</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder</source>
        <translation>ни XDG_DATA_HOME, ни HOME не указывают на папку</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>не удаётся создать папку %1: %2</translation>
    </message>
    <message>
        <source>cannot enter the folder %1: %2</source>
        <translation>не удаётся перейти в папку %1: %2</translation>
    </message>
    <message>
        <source>it is longer than a saved game</source>
        <translation>он длиннее сохранённой игры</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 is no longer the one the game started in. It was moved or replaced while the game ran, and what is there now is left as it is.</source>
        <translation>Не удаётся сохранить игру в %1: папка %2 уже не та, в которой была запущена игра. Её переместили или заменили, пока шла игра, и то, что там теперь, остаётся как есть.</translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s additional data in %1: %2. What is there is left as it is; the saved game is not affected.</source>
        <translation>Не удаётся сохранить дополнительные данные игры в %1: %2. То, что там есть, остаётся как есть; сохранённая игра не затронута.</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Непрерывный</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>Мегасдвиг</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Score:</source>
        <translation>Счёт:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>Styles</name>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Непрерывный</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>Мегасдвиг</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>Мегасдвиг</translation>
    </message>
</context>
<context>
    <name>VersionHistory</name>
    <message>
        <source>   Fizzlebead Version History</source>
        <translation>   История версий Fizzlebead</translation>
    </message>
    <message>
        <source>   Description of the symbols:</source>
        <translation>   Значение символов:</translation>
    </message>
    <message>
        <source>[A] - Added</source>
        <translation>[A] - Добавлено</translation>
    </message>
    <message>
        <source>[R] - Removed</source>
        <translation>[R] - Удалено</translation>
    </message>
    <message>
        <source>[C] - Changed</source>
        <translation>[C] - Изменено</translation>
    </message>
    <message>
        <source>[F] - Fixed</source>
        <translation>[F] - Исправлено</translation>
    </message>
    <message>
        <source>[A] Hint in the Game menu (Ctrl+H) highlights the block that leads
     to the best final score it can find.</source>
        <translation>[A] «Подсказка» в меню «Игра» (Ctrl+H) выделяет группу, которая
     ведёт к лучшему итоговому счёту из тех, что ей удаётся найти.</translation>
    </message>
    <message>
        <source>[A] Fizzlebead speaks German, French, Spanish, Italian, Brazilian
     Portuguese, Dutch, Polish, Russian, Japanese and Simplified
     Chinese, in the language of the system.</source>
        <translation>[A] Fizzlebead говорит на немецком, французском, испанском,
     итальянском, бразильском португальском, нидерландском,
     польском, русском, японском и упрощённом китайском — на языке
     системы.</translation>
    </message>
    <message>
        <source>[A] With a screen reader such as Orca, every cell, every move and
     the end of a game are spoken in one short sentence.</source>
        <translation>[A] С программой экранного доступа, такой как Orca, каждая клетка,
     каждый ход и конец игры озвучиваются одной короткой фразой.</translation>
    </message>
    <message>
        <source>[F] The main window keeps its place under every window manager:
     restart after restart and zoom after zoom it comes back where
     it was left, with its title bar on the screen.</source>
        <translation>[F] Главное окно сохраняет своё место при любом оконном менеджере:
     после каждого перезапуска и каждого изменения масштаба оно
     возвращается туда, где его оставили, с заголовком на экране.</translation>
    </message>
    <message>
        <source>[F] The Options, Statistics and Game Over windows stay above the
     main window they belong to, and no title-bar button can end
     the game without saving it.</source>
        <translation>[F] Окна «Параметры», «Статистика» и «Игра окончена!» остаются
     поверх главного окна, к которому относятся, и ни одна кнопка в
     заголовке не может закончить игру, не сохранив её.</translation>
    </message>
    <message>
        <source>[C] The zoom offers and restores only sizes that fit the screen.</source>
        <translation>[C] Масштаб предлагает и восстанавливает только размеры, которые
     помещаются на экране.</translation>
    </message>
    <message>
        <source>[F] The yellow fizzlebead&apos;s cross is as bold as the other shapes,
     and the points bubble is crisp at every zoom, with its digits
     clear of the circle.</source>
        <translation>[F] Крестик на жёлтом шарике такой же толстый, как другие фигуры, а
     облачко с очками чёткое при любом масштабе, и его цифры не
     задевают круг.</translation>
    </message>
    <message>
        <source>[C] Many smaller mends to play, to what a screen reader says and to
     keeping the saved game safe.</source>
        <translation>[C] Много мелких улучшений в игре, в том, что говорит программа
     экранного доступа, и в надёжности хранения сохранённой игры.</translation>
    </message>
    <message>
        <source>[A] The View menu: Zoom In, Zoom Out and Normal Size draw every
     window two, three or four times as large, with crisp pictures.</source>
        <translation>[A] Меню «Вид»: «Увеличить», «Уменьшить» и «Обычный размер» рисуют
     каждое окно в два, три или четыре раза крупнее, с чёткими
     изображениями.</translation>
    </message>
    <message>
        <source>[A] Shapes on Balls: a symbol of its colour&apos;s own shape on every
     fizzlebead, so the colours can be told apart without seeing
     them.</source>
        <translation>[A] Фигуры на шариках: на каждом шарике значок своей формы для
     каждого цвета, чтобы цвета можно было различить, не видя их.</translation>
    </message>
    <message>
        <source>[A] Play with the keyboard: the arrow keys, Home and End move a
     cursor over the board; Space or Enter acts on its ball as a
     mouse click does.</source>
        <translation>[A] Игра с клавиатуры: стрелки, Home и End перемещают курсор по
     полю; Пробел или Enter действуют на шарик под ним так же, как
     щелчок мыши.</translation>
    </message>
    <message>
        <source>[A] A screen reader reads the board cell by cell, the highlighted
     block, its points, the score and the next column.</source>
        <translation>[A] Программа экранного доступа читает поле клетка за клеткой,
     выделенную группу, её очки, счёт и следующий столбец.</translation>
    </message>
    <message>
        <source>[A] The undo button has a name a screen reader can speak.</source>
        <translation>[A] У кнопки «Отменить» есть имя, которое может произнести программа
     экранного доступа.</translation>
    </message>
    <message>
        <source>[F] The statistics are saved as soon as they are reset, so they stay
     cleared even when the program does not end normally.</source>
        <translation>[F] Статистика сохраняется сразу после сброса, поэтому она остаётся
     сброшенной, даже если программа завершится аварийно.</translation>
    </message>
    <message>
        <source>[C] The About window names the Fizzlebead developers and points to
     the project&apos;s issue tracker for suggestions and error reports.</source>
        <translation>[C] Окно «О программе» называет разработчиков Fizzlebead и указывает
     на систему отслеживания ошибок проекта для предложений и
     сообщений об ошибках.</translation>
    </message>
    <message>
        <source>[F] Closing the Options window with Esc while the game style list
     has the focus keeps the changes, as OK does.</source>
        <translation>[F] Если закрыть окно «Параметры» клавишей Esc, когда фокус
     находится в списке стилей игры, изменения сохраняются, как при
     нажатии OK.</translation>
    </message>
    <message>
        <source>[A] Guest Mode: guests can play without affecting the statistics of
     the game styles.</source>
        <translation>[A] Гостевой режим: гости могут играть, не влияя на статистику
     стилей игры.</translation>
    </message>
    <message>
        <source>[A] MegaShift, the game style that joins Shifter and Continuous.</source>
        <translation>[A] Мегасдвиг — стиль игры, объединяющий «Сдвиг» и «Непрерывный».</translation>
    </message>
    <message>
        <source>[R] The sound played when a block is highlighted; sounds now mark
     bursts, undo and the start and end of a game.</source>
        <translation>[R] Звук при выделении группы; теперь звуки сопровождают лопание
     шариков, отмену хода, начало и конец игры.</translation>
    </message>
    <message>
        <source>[A] Continuous game style, with a bar below the board that shows the
     next column.</source>
        <translation>[A] Стиль игры «Непрерывный» с полосой под полем, которая показывает
     следующий столбец.</translation>
    </message>
    <message>
        <source>[A] Shifter game style.</source>
        <translation>[A] Стиль игры «Сдвиг».</translation>
    </message>
    <message>
        <source>[A] Breaker bonus for leaving fewer than 5 fizzlebeads on the board.</source>
        <translation>[A] Бонус за расчистку, если на поле остаётся меньше 5 шариков.</translation>
    </message>
    <message>
        <source>[A] Undo button beside the score.</source>
        <translation>[A] Кнопка «Отменить» рядом со счётом.</translation>
    </message>
    <message>
        <source>[A] Option Display Decimal Averages for the Statistics and Game Over
     windows.</source>
        <translation>[A] Параметр «Средние с дробной частью» для окон «Статистика» и
     «Игра окончена!».</translation>
    </message>
    <message>
        <source>[C] New Game asks before it ends a game in progress (option Confirm
     End Game).</source>
        <translation>[C] «Новая игра» спрашивает, прежде чем прервать текущую игру
     (параметр «Подтверждать конец игры»).</translation>
    </message>
    <message>
        <source>[F] The main window comes back at the place where it was left.</source>
        <translation>[F] Главное окно появляется там, где его оставили.</translation>
    </message>
    <message>
        <source>[A] First version: the Standard game style, sounds, statistics, a
     manual and the About window, with the game in progress and the
     statistics kept in the saved-game file Fizzlebe.svg.</source>
        <translation>[A] Первая версия: стиль игры «Стандартный», звуки, статистика,
     руководство и окно «О программе»; текущая игра и статистика
     хранятся в файле сохранённой игры Fizzlebe.svg.</translation>
    </message>
</context>
<context>
    <name>VersionHistoryWindow</name>
    <message>
        <source>Fizzlebead - Version History</source>
        <translation>Fizzlebead - История версий</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
