<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Fizzlebead - About</source>
        <translation>Fizzlebead - 关于</translation>
    </message>
    <message>
        <source>Fizzlebead</source>
        <translation>Fizzlebead</translation>
    </message>
    <message>
        <source>by the Fizzlebead developers</source>
        <translation>Fizzlebead 开发者</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>   Fizzlebead grew out of the classic puzzle of bursting blocks of like-coloured pieces.</source>
        <translation>   Fizzlebead 源自经典的同色方块消除益智游戏。</translation>
    </message>
    <message>
        <source>   Written by the Fizzlebead developers. Version 1.00 was first made in January 2025; later changes are listed in the Version History.</source>
        <translation>   由 Fizzlebead 开发者编写。1.00 版首次完成于 2025 年 1 月，此后的改动列在版本历史中。</translation>
    </message>
    <message>
        <source>   Fizzlebead may be copied and shared freely. Whoever changes its files must say so and must not pass the result on as the original game.</source>
        <translation>   Fizzlebead 可自由复制和分享。修改其文件者须注明修改，且不得将修改结果作为原版游戏发布。</translation>
    </message>
    <message>
        <source>   The rules were settled over many test games so that patience pays: one large block brings far more points than several small ones.</source>
        <translation>   规则经过多次试玩而定，让耐心得到回报：一个大组的得分远高于几个小组。</translation>
    </message>
    <message>
        <source>   Suggestions and error reports are welcome in the project&apos;s issue tracker.</source>
        <translation>   欢迎在项目的问题跟踪系统中提出建议和报告错误。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message numerus="yes">
        <source>%n %1 balls</source>
        <translation>
            <numerusform>%n 颗%1珠子</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the colours of a list</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>现在是%1</translation>
    </message>
    <message>
        <source>%1, highlighted</source>
        <translation>%1，已突出显示</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <translation>得分 %1，%2</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>得分 %1</translation>
    </message>
    <message>
        <source>Block of %1</source>
        <translation>一组 %1</translation>
    </message>
    <message>
        <source>Single %1 ball, no block</source>
        <translation>单颗%1珠子，不成组</translation>
    </message>
    <message>
        <source>Empty cell, no ball</source>
        <translation>空格，没有珠子</translation>
    </message>
    <message>
        <source>Highlight removed</source>
        <translation>已取消突出显示</translation>
    </message>
    <message numerus="yes">
        <source>Burst %n %1, %2</source>
        <translation>
            <numerusform>消除 %n 颗%1珠子，%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>已撤销</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>没有可撤销的操作</translation>
    </message>
    <message>
        <source>Edge of the board</source>
        <translation>棋盘边缘</translation>
    </message>
    <message>
        <source>New game, %1</source>
        <translation>新游戏，%1</translation>
    </message>
    <message>
        <source>Next column empty</source>
        <translation>下一列为空</translation>
    </message>
    <message>
        <source>Board cleared</source>
        <translation>棋盘已清空</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>没有可消除的组了</translation>
    </message>
    <message>
        <source>Balls left: %1, breaker bonus %2, total %3</source>
        <translation>剩余珠子：%1，清场奖励 %2，总得分 %3</translation>
    </message>
    <message numerus="yes">
        <source>Hint: %n %1 at column %2, row %3</source>
        <translation>
            <numerusform>提示：%n 颗%1珠子，第 %2 列第 %3 行</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>a cell: its colour, its column, its row</comment>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>Next column, top to bottom: %1</source>
        <translation>下一列，从上到下：%1</translation>
    </message>
    <message>
        <source>Guest game, not counted</source>
        <translation>访客游戏，不计入统计</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
</context>
<context>
    <name>BoardNumberDialog</name>
    <message>
        <source>Board Number</source>
        <translation>棋盘编号</translation>
    </message>
    <message>
        <source>This board:</source>
        <translation>本棋盘：</translation>
    </message>
    <message>
        <source>This game was saved before boards had numbers.</source>
        <translation>这局游戏保存于棋盘有编号之前。</translation>
    </message>
    <message>
        <source>Play board &amp;number:</source>
        <translation>要玩的棋盘编号(&amp;N)：</translation>
    </message>
    <message>
        <source>Number of the board to play</source>
        <translation>要玩的棋盘编号</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>开始(&amp;P)</translation>
    </message>
</context>
<context>
    <name>BoardReadings</name>
    <message>
        <source>%1 %2</source>
        <comment>a run of balls: how many, their colour</comment>
        <translation>%1 个%2</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 at column %2, row %3</source>
        <translation>
            <numerusform>%n 颗%1珠子，第 %2 列第 %3 行</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Column %1, top to bottom: %2</source>
        <translation>第 %1 列，从上到下：%2</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>没有可消除的组了</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the blocks of a list</comment>
        <translation>；</translation>
    </message>
    <message>
        <source>Blocks: %1, best first: %2</source>
        <translation>共 %1 组，从最好的开始：%2</translation>
    </message>
    <message>
        <source>Balls left: %1, blocks: %2</source>
        <translation>剩余珠子：%1，可消除的组：%2</translation>
    </message>
    <message>
        <source>Clear %1 more for the bonus</source>
        <translation>再消除 %1 个可得奖励</translation>
    </message>
    <message>
        <source>Bonus now %1 points</source>
        <translation>当前奖励 %1 分</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>第 %1 组，共 %2 组：%3</translation>
    </message>
    <message>
        <source>No %1 ball</source>
        <translation>没有%1珠子</translation>
    </message>
</context>
<context>
    <name>ColourInSentence</name>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>品红色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空格</translation>
    </message>
</context>
<context>
    <name>ColourWord</name>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>品红色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空格</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空格</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>High Score!</source>
        <translation>新纪录！</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>游戏结束！</translation>
    </message>
</context>
<context>
    <name>GameOverDialog</name>
    <message>
        <source>Game Over!</source>
        <translation>游戏结束！</translation>
    </message>
    <message>
        <source>Game Score:</source>
        <translation>本局得分：</translation>
    </message>
    <message>
        <source>Breaker Bonus:</source>
        <translation>清场奖励：</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>总得分：</translation>
    </message>
    <message>
        <source>Average Score:</source>
        <translation>平均得分：</translation>
    </message>
    <message>
        <source>Games Played:</source>
        <translation>已玩局数：</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Board %1: par not known yet</source>
        <translation>棋盘 %1：标准分尚未得出</translation>
    </message>
    <message>
        <source>Board %1: par so far %2</source>
        <translation>棋盘 %1：目前标准分 %2</translation>
    </message>
    <message>
        <source>Board %1: par %2</source>
        <translation>棋盘 %1：标准分 %2</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>   Fizzlebead Help</source>
        <translation>   Fizzlebead 帮助</translation>
    </message>
    <message>
        <source>   Contents:</source>
        <translation>   目录：</translation>
    </message>
    <message>
        <source>1. Playing Fizzlebead</source>
        <translation>1. 怎样玩 Fizzlebead</translation>
    </message>
    <message>
        <source>2. Setting Fizzlebead Options</source>
        <translation>2. 设置 Fizzlebead 选项</translation>
    </message>
    <message>
        <source>3. Statistics</source>
        <translation>3. 统计</translation>
    </message>
    <message>
        <source>4. The View Menu</source>
        <translation>4. 查看菜单</translation>
    </message>
    <message>
        <source>5. Playing with the Keyboard</source>
        <translation>5. 用键盘玩</translation>
    </message>
    <message>
        <source>   1. Playing Fizzlebead</source>
        <translation>   1. 怎样玩 Fizzlebead</translation>
    </message>
    <message>
        <source>   The board holds fizzlebeads of five colours, 11 columns wide and
12 rows high. Your aim is to line up fizzlebeads of the same colour
into large blocks before you burst them: the more fizzlebeads a
block holds, the more points it brings. A block of n fizzlebeads is
worth n x (n - 1) points, so one block of ten (90 points) beats five
blocks of two (10 points in all). Plan ahead: bursting a small block
first can join two parts of a larger block.</source>
        <translation>   棋盘上有五种颜色的珠子，宽 11 列，高 12 行。你的目标是先把同色的
珠子连成大组，再把它们消除：一组珠子越多，得分越高。一组 n 颗珠子值
n x (n - 1) 分，所以一组十颗（90 分）远胜五组两颗（合计 10 分）。要
提前计划：先消除一个小组，可能会把一个大组的两部分连在一起。</translation>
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
        <translation>   要消除一组珠子，一颗珠子的左右或上下至少要有一颗同色的珠子与它相
邻。第一次点击会突出显示它所在的整组珠子，旁边会弹出一颗新珠子，显示
消除这组珠子能得的分数。再次点击突出显示的这组珠子即可将其消除：上方
的珠子会落下，棋盘随之合拢。点击其他任何地方只会取消突出显示。如果在
选项窗口中勾选了“显示破裂效果”，你会看到这组珠子在消失前碎裂开来。
当没有任何两颗相邻的珠子颜色相同时，游戏结束。</translation>
    </message>
    <message>
        <source>   Breaker Bonus. Leave fewer than 5 unburst fizzlebeads on the
board and you earn more points at the end of the game: 100 points
for a cleared board, and 80, 60, 40 or 20 points for 1, 2, 3 or 4
fizzlebeads left. The bonus is added to the game&apos;s total in the Game
Over window, and the total is what the statistics count.</source>
        <translation>   清场奖励。如果棋盘上剩下的珠子少于 5 颗，游戏结束时你会得到额外的
分数：清空棋盘得 100 分，剩下 1、2、3、4 颗分别得 80、60、40、20
分。奖励会在“游戏结束！”窗口中加到本局总分里，统计记录的就是它。</translation>
    </message>
    <message>
        <source>   Undo. The last move can be taken back with the Undo button beside
the score, or with Undo in the Options menu (Ctrl+Z). Undo takes
back the points too and, in Continuous and MegaShift, the new
columns. Only one move can be taken back, and not once the game has
ended.</source>
        <translation>   撤销。上一步可以用得分旁边的“撤销”按钮撤销，也可以用选项菜单中
的“撤销”（Ctrl+Z）撤销。撤销也会收回得分，在“连续”和“超级平移”
风格中还会收回新出现的列。只能撤销一步，游戏结束后不能再撤销。</translation>
    </message>
    <message>
        <source>   Hint. Choose Hint in the Game menu (or press Ctrl+H) and the game
searches for the block that leads to the best final score, breaker
bonus included, and highlights it as a click would. The keyboard
cursor moves onto it, so Space or Enter bursts it. The search sees
only what you see: the board and, in Continuous and MegaShift, the
next column in the bar. A click, a key or a menu command while it
thinks stops it.</source>
        <translation>   提示。在游戏菜单中选择“提示”（或按 Ctrl+H），游戏会寻找能带来最
高最终得分（包括清场奖励）的一组珠子，并像点击一样将其突出显示。键盘
光标也会移到这组珠子上，按空格键或回车键即可将其消除。搜索只看你能
看到的内容：棋盘，以及在“连续”和“超级平移”风格中横条里的下一列。
在它思考时，点击、按键或菜单命令都会使其停止。</translation>
    </message>
    <message>
        <source>   2. Setting Fizzlebead Options</source>
        <translation>   2. 设置 Fizzlebead 选项</translation>
    </message>
    <message>
        <source>   To open the Options window:</source>
        <translation>   打开选项窗口的方法：</translation>
    </message>
    <message>
        <source>- Click Options in the menu bar.</source>
        <translation>- 点击菜单栏中的“选项”。</translation>
    </message>
    <message>
        <source>- Choose Options... (or press Ctrl+O).</source>
        <translation>- 选择“选项...”（或按 Ctrl+O）。</translation>
    </message>
    <message>
        <source>- Change the settings, then click OK or press Enter.</source>
        <translation>- 更改设置，然后点击“确定”或按回车键。</translation>
    </message>
    <message>
        <source>   Every way of closing the window (OK, Enter, Esc or the close
button of its title bar) keeps your changes. The options:</source>
        <translation>   无论用哪种方式关闭窗口（“确定”、回车键、Esc 或标题栏上的关闭按
钮），你的更改都会保留。各个选项：</translation>
    </message>
    <message>
        <source>    - Play Sounds: plays a sound when fizzlebeads burst, when a move
      is undone, when a game ends and when a new game begins.</source>
        <translation>    - 播放声音：在珠子被消除、撤销、游戏结束和新游戏开始时播放声音。</translation>
    </message>
    <message>
        <source>    - Confirm End Game: asks a confirmation question before the
      current game is ended by New Game; the game that follows a
      finished game starts without a question.</source>
        <translation>    - 确认结束游戏：在“新游戏”结束当前游戏之前先询问确认；一局游戏
      结束后开始的下一局不会询问。</translation>
    </message>
    <message>
        <source>    - Guest Mode: guests play without affecting the statistics.
      Ticking it makes the current game a guest game at once;
      clearing it affects only games started afterwards. At the end
      of a guest game the window shows --- for the average and the
      games played.</source>
        <translation>    - 访客模式：访客玩游戏不会影响统计。勾选后，当前游戏立即成为访客
      游戏；取消勾选只影响之后开始的游戏。访客游戏结束时，窗口中的平
      均分和已玩局数显示为 ---。</translation>
    </message>
    <message>
        <source>    - Game Style: affects only games started afterwards. The styles:</source>
        <translation>    - 游戏风格：只影响之后开始的游戏。各种风格：</translation>
    </message>
    <message>
        <source>        - Standard: a set number of fizzlebeads that never grows;
          the columns close up towards the right.</source>
        <translation>        - 标准：珠子的数量固定，不会增加；各列向右合拢。</translation>
    </message>
    <message>
        <source>        - Continuous: whenever a vertical set is burst and the rest
          have shifted right, a new random column pops up on the
          left, so a game can go on for a long time. A bar below the
          board shows the next column.</source>
        <translation>        - 连续：每当一整列被消除、其余的列向右移动后，左侧会冒出一列
          新的随机珠子，因此一局游戏可以玩很久。下方横条显示下一列。</translation>
    </message>
    <message>
        <source>        - Shifter: after a burst all remaining fizzlebeads above and
          to the left shift down and to the right.</source>
        <translation>        - 平移：消除之后，上方和左侧剩下的所有珠子都向下、向右移动。</translation>
    </message>
    <message>
        <source>        - MegaShift: Shifter and Continuous together: fizzlebeads
          shift down and right while empty columns fill on the left.</source>
        <translation>        - 超级平移：平移与连续同时进行：珠子向下、向右移动，同时空出
          的列从左侧补满。</translation>
    </message>
    <message>
        <source>   3. Statistics </source>
        <translation>   3. 统计</translation>
    </message>
    <message>
        <source>   Statistics are recorded for each game style separately and kept
with the game in progress in the file Fizzlebe.svg; guest games are
not counted. To open the Statistics window:</source>
        <translation>   统计按游戏风格分别记录，并与进行中的游戏一起保存在文件
Fizzlebe.svg 中；访客游戏不计入统计。打开统计窗口的方法：</translation>
    </message>
    <message>
        <source>- Choose Statistics... (or press Ctrl+S).</source>
        <translation>- 选择“统计...”（或按 Ctrl+S）。</translation>
    </message>
    <message>
        <source>   For each style the window shows three figures:</source>
        <translation>   窗口为每种风格显示三项数据：</translation>
    </message>
    <message>
        <source>- Games: the number of games played.</source>
        <translation>- 局数：已玩的局数。</translation>
    </message>
    <message>
        <source>- Average: the average score over the style&apos;s games, with
  two decimals when Display Decimal Averages is ticked.</source>
        <translation>- 平均分：该风格各局的平均分，勾选“平均分显示小数”时保留两位小数。</translation>
    </message>
    <message>
        <source>- High: the style&apos;s high score.</source>
        <translation>- 最高分：该风格的最高得分。</translation>
    </message>
    <message>
        <source>   Scores count the breaker bonus. The Reset button, after a
confirmation, clears all the statistics of every style. The game in
progress and the options stay as they are.</source>
        <translation>   得分包含清场奖励。“重置”按钮在确认后清除所有风格的全部统计。进
行中的游戏和选项保持不变。</translation>
    </message>
    <message>
        <source>   4. The View Menu</source>
        <translation>   4. 查看菜单</translation>
    </message>
    <message>
        <source>   The View menu changes how the game looks. Both choices are kept
with the game in progress in the file Fizzlebe.svg.</source>
        <translation>   查看菜单改变游戏的外观。两项选择都会与进行中的游戏一起保存在文件
Fizzlebe.svg 中。</translation>
    </message>
    <message>
        <source>- Zoom In (Ctrl++ or Ctrl+=): draws every window of the game two,
  three or four times as large, each dot a crisp square. Zoom In is
  greyed out when the next size would not fit on the screen.</source>
        <translation>- 放大（Ctrl++ 或 Ctrl+=）：把游戏的每个窗口画成两倍、三倍或四倍大，
  每个点都是清晰的小方块。下一级大小放不进屏幕时，“放大”会变灰。</translation>
    </message>
    <message>
        <source>- Zoom Out (Ctrl+-): one size smaller again.</source>
        <translation>- 缩小（Ctrl+-）：缩小一级。</translation>
    </message>
    <message>
        <source>- Normal Size (Ctrl+0): back to the size the game was made for.</source>
        <translation>- 正常大小（Ctrl+0）：回到游戏本来的大小。</translation>
    </message>
    <message>
        <source>- Shapes on Balls: a small symbol on every fizzlebead, one shape for
  each colour, so the colours can be told apart without seeing them:
  a ring on blue, a square on magenta, a triangle on green, a plus
  on red and a cross on yellow. The next column and the bursts show
  them too.</source>
        <translation>- 珠子上显示图形：在每颗珠子上画一个小符号，每种颜色一种形状，不用看
  颜色也能分辨：蓝色上是圆环，品红色上是方块，绿色上是三角形，红色上
  是加号，黄色上是叉号。下一列和正在消除的珠子上也会显示。</translation>
    </message>
    <message>
        <source>   5. Playing with the Keyboard</source>
        <translation>   5. 用键盘玩</translation>
    </message>
    <message>
        <source>   An arrow key shows a cursor on the board, a dashed black and
white frame inside a cell, first where the mouse last let go or on
the bottom-left cell; further arrows move it one cell, Home and End
to the ends of its row. Space or Enter acts on the cursor&apos;s cell as
a click there does. A click on the board hides the cursor until the
next arrow key.</source>
        <translation>   按方向键会在棋盘上显示光标，即格子内侧黑白相间的虚线框，最初出现
在鼠标最后一次松开的格子上，或者左下角的格子上；再按方向键会使光标移
动一格，按 Home 和 End 则移到这一行的两端。按空格键或回车键的效果
与点击光标所在的格子相同。点击棋盘会隐藏光标，直到再次按下方向键。</translation>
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
        <translation>   使用 Orca 等屏幕阅读器时，只要游戏窗口处于活动状态，光标所在的格
子就拥有焦点，从启动时起，每次关闭菜单或窗口后也是如此；第一次按方向
键时光标从这个格子出发。读一个格子时会依次读出它的颜色、是否突出显
示，然后是列号和行号：“黄色，已突出显示，4，5”。每按一次方向键会读
出新的那个格子，光标无法再移动时读出“棋盘边缘”。空格键或回车键会用
一句话说明发生了什么：“一组 10 颗黄色珠子，90 分”“单颗黄色珠子，
不成组”“已取消突出显示”或“消除 10 颗黄色珠子，90 分。得分 90。现
在是品红色”，句末是光标下现在的颜色；在“连续”和“超级平移”风格
中，如果下一列有变化，还会按它落到棋盘上的样子从上到下读出下一列。
Ctrl+Z 会说“已撤销”和得分，或者“没有可撤销的操作”。得分和风格显
示在窗口的状态栏中（“得分 90，标准”），“游戏结束！”窗口打开时会
读出剩下的珠子、奖励和总分。棋盘把小键盘上的回车键留给屏幕阅读器自己
的命令。</translation>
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
        <translation>   立即朗读棋盘的按键：R 以颜色段朗读光标所在的行，C 朗读其所在的列
（“第 11 行：4 个绿色，黄色，2 个蓝色，4 个空格”）；B 按从好到差朗
读最大的几组珠子及其分数和位置；N 把光标移到这些组中的下一组，K 沿各
行移到下一组；1 到 5 把光标移到下一颗蓝色、品红色、绿色、红色或黄色
珠子；L 朗读剩余的珠子和组，以及还需消除多少颗珠子才能得到奖励。屏幕
阅读器运行时，Esc 或 Alt+F4 会在关闭游戏前询问（默认为“否”）；游戏
在任何情况下都会保存。</translation>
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
        <translation>   带编号的棋盘。每个棋盘都有一个最多七位的编号，编号和风格一起决
定棋盘，在连续和超级平移中还决定之后进入的每一列，无论你怎么玩都一样
。在“游戏”菜单中，“重玩此棋盘”（Ctrl+R）把屏幕上的棋盘从头
再发一次；“棋盘编号...”显示棋盘的编号，可以复制并分享，并以为下
一局选定的风格开始你输入编号的棋盘；“今日棋盘”开始今天日期的棋盘，
当天对每位玩家都相同。两者都会像“新游戏”一样先询问。在棋盘有编号之
前保存的游戏没有编号，此时“重玩此棋盘”显示为灰色。</translation>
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
        <translation>   标准分。当你玩带编号的棋盘时，游戏会在后台用提示所用的搜索从头
玩同一个棋盘，并且知道之后进入的每一列：以最低优先级运行几秒钟，在你
点击或输入以及提示思考时暂停。它的最佳最终得分（含奖励）就是该棋盘的
标准分：“游戏结束”窗口在按钮下方单独一行显示它，“棋盘编号”窗口也
会显示，搜索尚未结束时显示为“目前”。</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Fizzlebead - Manual</source>
        <translation>Fizzlebead - 手册</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>退出程序(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>统计(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>正常大小(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Shapes on Balls</source>
        <translation>珠子上显示图形(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>手册(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Version History...</source>
        <translation>版本历史(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Restart Board</source>
        <translation>重玩此棋盘(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Board Number...</source>
        <translation>棋盘编号(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>今日棋盘(&amp;T)</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>不保存并退出(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>.</source>
        <comment>the decimal mark</comment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>播放声音</translation>
    </message>
    <message>
        <source>Confirm End Game</source>
        <translation>确认结束游戏</translation>
    </message>
    <message>
        <source>Display Decimal Averages</source>
        <translation>平均分显示小数</translation>
    </message>
    <message>
        <source>Display Bursts</source>
        <translation>显示破裂效果</translation>
    </message>
    <message>
        <source>Guest Mode</source>
        <translation>访客模式</translation>
    </message>
    <message>
        <source>Game style:</source>
        <translation>游戏风格：</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>超级平移</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Applies to the next game</source>
        <translation>从下一局开始生效</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to begin a new game?</source>
        <translation>确实要开始新游戏吗？</translation>
    </message>
    <message>
        <source>Do you really want to reset your statistics?</source>
        <translation>确实要重置统计吗？</translation>
    </message>
    <message>
        <source>Do you really want to quit? The game is saved for next time.</source>
        <translation>确实要退出吗？游戏已保存，下次继续。</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>这是文件夹，不是文件</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>这是命名管道，不是文件</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>这是设备，不是文件</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>这是套接字，不是文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>

The old file is kept as %1.</source>
        <translation>

旧文件已保留为 %1。</translation>
    </message>
    <message>
        <source>

It cannot be moved aside to %1: %2. It is left as it is, and this game will not be saved.</source>
        <translation>

无法将其移至 %1：%2。该文件保持原样，本局游戏将不会保存。</translation>
    </message>
    <message>
        <source>Cannot find a saved game file in the local directory. A new file will be created with default settings.</source>
        <translation>在本地文件夹中找不到存档文件。将以默认设置创建新文件。</translation>
    </message>
    <message>
        <source>The file version of your saved game is incompatible with the program. All your saved game data will be reseted.</source>
        <translation>存档文件的版本与本程序不兼容。所有存档数据都将被重置。</translation>
    </message>
    <message>
        <source>Cannot read the saved game file %1: %2. A new game with default settings begins.</source>
        <translation>无法读取存档文件 %1：%2。将以默认设置开始新游戏。</translation>
    </message>
    <message>
        <source>Cannot create the saved game file %1: %2.</source>
        <translation>无法创建存档文件 %1：%2。</translation>
    </message>
    <message>
        <source>The game was not saved. The file %1 could not be used at start-up and cannot be moved aside to %2: %3. It is left as it was.</source>
        <translation>游戏未保存。文件 %1 在启动时无法使用，也无法移至 %2：%3。该文件保持原样。</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: %2.

</source>
        <translation>无法将游戏保存到 %1：%2。

</translation>
    </message>
    <message>
        <source>The previous saved game is unchanged.</source>
        <translation>之前的存档保持不变。</translation>
    </message>
    <message>
        <source>There is no earlier saved game file in its place.</source>
        <translation>该位置没有更早的存档文件。</translation>
    </message>
    <message>
        <source>Fizzlebead is already running with the saved game file %1.

Only one copy at a time can keep the saved game, so this one closes and leaves the file as it is.</source>
        <translation>Fizzlebead 已在使用存档文件 %1 运行。

同一时间只能有一个实例保存游戏，因此本实例将关闭，并保持该文件不变。</translation>
    </message>
    <message>
        <source>something else took the file&apos;s place</source>
        <translation>其他内容占据了该文件的位置</translation>
    </message>
    <message>
        <source>the folder %1 cannot be locked (%2), nor a lock file in it (%3)</source>
        <translation>无法锁定文件夹 %1（%2），也无法锁定其中的锁文件（%3）</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 no longer exists.</source>
        <translation>无法将游戏保存到 %1：文件夹 %2 已不存在。</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: something that is not this game&apos;s saved game took its place and cannot be moved aside to %2: %3. It is left as it is.</source>
        <translation>无法将游戏保存到 %1：一个并非本游戏存档的内容占据了该位置，且无法移至 %2：%3。它保持原样。</translation>
    </message>
    <message>
        <source>Something that is not this game&apos;s saved game had taken the place of %1. It is kept as %2, and the game is saved in a new file.</source>
        <translation>一个并非本游戏存档的内容占据了 %1 的位置。它已保留为 %2，游戏将保存到新文件中。</translation>
    </message>
    <message>
        <source>Fizzlebead cannot make sure that no other copy of it uses the saved game file %1: %2.

The game goes on. If another copy runs on the same file, the one that closes last keeps its game and the other&apos;s is lost.</source>
        <translation>Fizzlebead 无法确保没有其他实例在使用存档文件 %1：%2。

游戏继续进行。如果另一个实例使用同一文件，最后关闭的实例会保留其游戏，另一个实例的游戏将丢失。</translation>
    </message>
    <message>
        <source>Fizzlebead cannot keep its saved game in its data folder: %1.

This time the saved game file is the one in %2.</source>
        <translation>Fizzlebead 无法将存档保存在其数据文件夹中：%1。

本次使用的存档文件是 %2 中的那个。</translation>
    </message>
    <message>
        <source>Cannot bring the saved game file %1 into the data folder %2: %3.

The file is left where it is, unchanged, and a new game begins in the data folder.</source>
        <translation>无法将存档文件 %1 移入数据文件夹 %2：%3。

该文件保持原位且未作更改，新游戏将在数据文件夹中开始。</translation>
    </message>
    <message>
        <source>the folder no longer exists</source>
        <translation>文件夹已不存在</translation>
    </message>
    <message>
        <source>something else keeps taking the file&apos;s place</source>
        <translation>其他内容不断占据该文件的位置</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside: %1</source>
        <translation>它已损坏，无法移到一旁：%1</translation>
    </message>
    <message>
        <source>it is another program&apos;s file</source>
        <translation>这是其他程序的文件</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it</source>
        <translation>它由更新版本的游戏写入</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>它已损坏</translation>
    </message>
    <message>
        <source>another folder took the place of the one the game started in</source>
        <translation>游戏启动时所在的文件夹已被另一个文件夹取代</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a file</source>
        <translation>这是符号链接，不是文件</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder</source>
        <translation>XDG_DATA_HOME 和 HOME 都没有指向文件夹</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>cannot enter the folder %1: %2</source>
        <translation>无法进入文件夹 %1：%2</translation>
    </message>
    <message>
        <source>it is longer than a saved game</source>
        <translation>它比存档更长</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 is no longer the one the game started in. It was moved or replaced while the game ran, and what is there now is left as it is.</source>
        <translation>无法将游戏保存到 %1：文件夹 %2 已不是游戏启动时所在的文件夹。它在游戏运行期间被移动或替换，现在那里的内容保持原样。</translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s additional data in %1: %2. What is there is left as it is; the saved game is not affected.</source>
        <translation>无法将游戏的附加数据保存到 %1：%2。那里的内容保持原样；存档不受影响。</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>局数</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均分</translation>
    </message>
    <message>
        <source>High</source>
        <translation>最高分</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>超级平移</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Score:</source>
        <translation>得分：</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
</context>
<context>
    <name>Styles</name>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>超级平移</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>超级平移</translation>
    </message>
</context>
<context>
    <name>VersionHistory</name>
    <message>
        <source>   Fizzlebead Version History</source>
        <translation>   Fizzlebead 版本历史</translation>
    </message>
    <message>
        <source>   Description of the symbols:</source>
        <translation>   符号说明：</translation>
    </message>
    <message>
        <source>[A] - Added</source>
        <translation>[A] - 新增</translation>
    </message>
    <message>
        <source>[R] - Removed</source>
        <translation>[R] - 移除</translation>
    </message>
    <message>
        <source>[C] - Changed</source>
        <translation>[C] - 更改</translation>
    </message>
    <message>
        <source>[F] - Fixed</source>
        <translation>[F] - 修复</translation>
    </message>
    <message>
        <source>[A] Hint in the Game menu (Ctrl+H) highlights the block that leads
     to the best final score it can find.</source>
        <translation>[A] 游戏菜单中的“提示”（Ctrl+H）会突出显示在它能找到的走法中
     通向最高最终得分的珠子组。</translation>
    </message>
    <message>
        <source>[A] Fizzlebead speaks German, French, Spanish, Italian, Brazilian
     Portuguese, Dutch, Polish, Russian, Japanese and Simplified
     Chinese, in the language of the system.</source>
        <translation>[A] Fizzlebead 支持德语、法语、西班牙语、意大利语、巴西葡萄牙语、
     荷兰语、波兰语、俄语、日语和简体中文，并使用系统的语言。</translation>
    </message>
    <message>
        <source>[A] With a screen reader such as Orca, every cell, every move and
     the end of a game are spoken in one short sentence.</source>
        <translation>[A] 使用 Orca 等屏幕阅读器时，每个格子、每一步以及游戏的结束都会
     用一句简短的话读出。</translation>
    </message>
    <message>
        <source>[F] The main window keeps its place under every window manager:
     restart after restart and zoom after zoom it comes back where
     it was left, with its title bar on the screen.</source>
        <translation>[F] 在任何窗口管理器下，主窗口都会保持位置：无论重启多少次、缩放多少
     次，它都会回到上次离开的位置，并且标题栏位于屏幕内。</translation>
    </message>
    <message>
        <source>[F] The Options, Statistics and Game Over windows stay above the
     main window they belong to, and no title-bar button can end
     the game without saving it.</source>
        <translation>[F] 选项、统计和“游戏结束！”窗口始终位于其所属的主窗口之上，标题栏
     上的任何按钮都不会在未保存的情况下结束游戏。</translation>
    </message>
    <message>
        <source>[C] The zoom offers and restores only sizes that fit the screen.</source>
        <translation>[C] 缩放只提供并恢复能放进屏幕的大小。</translation>
    </message>
    <message>
        <source>[F] The yellow fizzlebead&apos;s cross is as bold as the other shapes,
     and the points bubble is crisp at every zoom, with its digits
     clear of the circle.</source>
        <translation>[F] 黄色珠子上的叉号与其他形状一样粗，分数气泡在任何缩放下都清晰，数
     字不会压到圆圈。</translation>
    </message>
    <message>
        <source>[C] Many smaller mends to play, to what a screen reader says and to
     keeping the saved game safe.</source>
        <translation>[C] 对游戏操作、屏幕阅读器的朗读内容和存档安全做了许多小改进。</translation>
    </message>
    <message>
        <source>[A] The View menu: Zoom In, Zoom Out and Normal Size draw every
     window two, three or four times as large, with crisp pictures.</source>
        <translation>[A] 查看菜单：“放大”“缩小”和“正常大小”可将每个窗口画成两倍、三
     倍或四倍大，图像清晰锐利。</translation>
    </message>
    <message>
        <source>[A] Shapes on Balls: a symbol of its colour&apos;s own shape on every
     fizzlebead, so the colours can be told apart without seeing
     them.</source>
        <translation>[A] 珠子上显示图形：每颗珠子上都有一个与其颜色对应的形状符号，不用看
     颜色也能分辨。</translation>
    </message>
    <message>
        <source>[A] Play with the keyboard: the arrow keys, Home and End move a
     cursor over the board; Space or Enter acts on its ball as a
     mouse click does.</source>
        <translation>[A] 用键盘玩：方向键、Home 和 End 在棋盘上移动光标；空格键或回车键
     对光标所在的珠子起到与鼠标点击相同的作用。</translation>
    </message>
    <message>
        <source>[A] A screen reader reads the board cell by cell, the highlighted
     block, its points, the score and the next column.</source>
        <translation>[A] 屏幕阅读器可逐格朗读棋盘，以及突出显示的珠子组、它的分数、得分和
     下一列。</translation>
    </message>
    <message>
        <source>[A] The undo button has a name a screen reader can speak.</source>
        <translation>[A] “撤销”按钮有了屏幕阅读器能读出的名称。</translation>
    </message>
    <message>
        <source>[F] The statistics are saved as soon as they are reset, so they stay
     cleared even when the program does not end normally.</source>
        <translation>[F] 统计在重置后立即保存，即使程序没有正常退出，统计也保持清空。</translation>
    </message>
    <message>
        <source>[C] The About window names the Fizzlebead developers and points to
     the project&apos;s issue tracker for suggestions and error reports.</source>
        <translation>[C] “关于”窗口列出了 Fizzlebead 的开发者，并指明建议和错误报告可以
     提交到项目的问题跟踪系统。</translation>
    </message>
    <message>
        <source>[F] Closing the Options window with Esc while the game style list
     has the focus keeps the changes, as OK does.</source>
        <translation>[F] 当游戏风格列表拥有焦点时用 Esc 关闭选项窗口，会像“确定”一样保
     留更改。</translation>
    </message>
    <message>
        <source>[A] Guest Mode: guests can play without affecting the statistics of
     the game styles.</source>
        <translation>[A] 访客模式：访客可以玩游戏而不影响各游戏风格的统计。</translation>
    </message>
    <message>
        <source>[A] MegaShift, the game style that joins Shifter and Continuous.</source>
        <translation>[A] 超级平移，这种游戏风格结合了平移与连续。</translation>
    </message>
    <message>
        <source>[R] The sound played when a block is highlighted; sounds now mark
     bursts, undo and the start and end of a game.</source>
        <translation>[R] 突出显示一组珠子时播放的声音；现在声音只在消除、撤销以及游戏开始
     和结束时播放。</translation>
    </message>
    <message>
        <source>[A] Continuous game style, with a bar below the board that shows the
     next column.</source>
        <translation>[A] “连续”游戏风格，棋盘下方有一个显示下一列的横条。</translation>
    </message>
    <message>
        <source>[A] Shifter game style.</source>
        <translation>[A] “平移”游戏风格。</translation>
    </message>
    <message>
        <source>[A] Breaker bonus for leaving fewer than 5 fizzlebeads on the board.</source>
        <translation>[A] 棋盘上剩下的珠子少于 5 颗时的清场奖励。</translation>
    </message>
    <message>
        <source>[A] Undo button beside the score.</source>
        <translation>[A] 得分旁边的“撤销”按钮。</translation>
    </message>
    <message>
        <source>[A] Option Display Decimal Averages for the Statistics and Game Over
     windows.</source>
        <translation>[A] 用于统计窗口和游戏结束窗口的选项“平均分显示小数”。</translation>
    </message>
    <message>
        <source>[C] New Game asks before it ends a game in progress (option Confirm
     End Game).</source>
        <translation>[C] “新游戏”在结束进行中的游戏之前会先询问（选项“确认结束游
     戏”）。</translation>
    </message>
    <message>
        <source>[F] The main window comes back at the place where it was left.</source>
        <translation>[F] 主窗口会回到上次离开时的位置。</translation>
    </message>
    <message>
        <source>[A] First version: the Standard game style, sounds, statistics, a
     manual and the About window, with the game in progress and the
     statistics kept in the saved-game file Fizzlebe.svg.</source>
        <translation>[A] 第一个版本：标准游戏风格、声音、统计、手册和“关于”窗口，进行中
     的游戏和统计保存在存档文件 Fizzlebe.svg 中。</translation>
    </message>
</context>
<context>
    <name>VersionHistoryWindow</name>
    <message>
        <source>Fizzlebead - Version History</source>
        <translation>Fizzlebead - 版本历史</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
