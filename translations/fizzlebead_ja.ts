<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Fizzlebead - About</source>
        <translation>Fizzlebead - バージョン情報</translation>
    </message>
    <message>
        <source>Fizzlebead</source>
        <translation>Fizzlebead</translation>
    </message>
    <message>
        <source>by the Fizzlebead developers</source>
        <translation>Fizzlebead 開発者</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
    <message>
        <source>   Fizzlebead grew out of the classic puzzle of bursting blocks of like-coloured pieces.</source>
        <translation>   Fizzlebead は、同じ色の駒のかたまりを割っていく昔ながらのパズルから生まれました。</translation>
    </message>
    <message>
        <source>   Written by the Fizzlebead developers. Version 1.00 was first made in January 2025; later changes are listed in the Version History.</source>
        <translation>   Fizzlebead 開発者が作成しました。バージョン 1.00 は 2025 年 1 月に作られ、その後の変更はバージョン履歴に記載しています。</translation>
    </message>
    <message>
        <source>   Fizzlebead may be copied and shared freely. Whoever changes its files must say so and must not pass the result on as the original game.</source>
        <translation>   Fizzlebead は自由に複製・配布できます。ファイルを変更した場合はその旨を明記し、元のゲームとして配布しないでください。</translation>
    </message>
    <message>
        <source>   The rules were settled over many test games so that patience pays: one large block brings far more points than several small ones.</source>
        <translation>   ルールは多くのテストプレイを経て、辛抱が報われるように決めました。大きなかたまり一つは、小さなかたまりいくつよりもずっと多くの点になります。</translation>
    </message>
    <message>
        <source>   Suggestions and error reports are welcome in the project&apos;s issue tracker.</source>
        <translation>   ご提案や不具合の報告は、プロジェクトの課題管理システムへお寄せください。</translation>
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
            <numerusform>%1の玉 %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n 点</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the colours of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>今は%1</translation>
    </message>
    <message>
        <source>%1, highlighted</source>
        <translation>%1、強調表示</translation>
    </message>
    <message>
        <source>Score %1, %2</source>
        <translation>スコア %1、%2</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>スコア %1</translation>
    </message>
    <message>
        <source>Block of %1</source>
        <translation>かたまり: %1</translation>
    </message>
    <message>
        <source>Single %1 ball, no block</source>
        <translation>%1の玉 1 個、かたまりなし</translation>
    </message>
    <message>
        <source>Empty cell, no ball</source>
        <translation>空きマス、玉なし</translation>
    </message>
    <message>
        <source>Highlight removed</source>
        <translation>強調表示を解除</translation>
    </message>
    <message numerus="yes">
        <source>Burst %n %1, %2</source>
        <translation>
            <numerusform>%1の玉を %n 個割って %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>元に戻しました</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>元に戻す手はありません</translation>
    </message>
    <message>
        <source>Edge of the board</source>
        <translation>盤面の端</translation>
    </message>
    <message>
        <source>New game, %1</source>
        <translation>新しいゲーム、%1</translation>
    </message>
    <message>
        <source>Next column empty</source>
        <translation>次の列には玉がありません</translation>
    </message>
    <message>
        <source>Board cleared</source>
        <translation>盤面をクリアしました</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>かたまりが残っていません</translation>
    </message>
    <message>
        <source>Balls left: %1, breaker bonus %2, total %3</source>
        <translation>残りの玉: %1、クリアボーナス %2、合計 %3</translation>
    </message>
    <message numerus="yes">
        <source>Hint: %n %1 at column %2, row %3</source>
        <translation>
            <numerusform>ヒント: %1の玉 %n 個、%2 列目 %3 行目</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>a cell: its colour, its column, its row</comment>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>Next column, top to bottom: %1</source>
        <translation>次の列、上から下へ: %1</translation>
    </message>
    <message>
        <source>Guest game, not counted</source>
        <translation>ゲストゲームのため記録されません</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
</context>
<context>
    <name>BoardNumberDialog</name>
    <message>
        <source>Board Number</source>
        <translation>盤面番号</translation>
    </message>
    <message>
        <source>This board:</source>
        <translation>この盤面:</translation>
    </message>
    <message>
        <source>This game was saved before boards had numbers.</source>
        <translation>このゲームは盤面に番号が付く前に保存されました。</translation>
    </message>
    <message>
        <source>Play board &amp;number:</source>
        <translation>遊ぶ盤面の番号(&amp;N):</translation>
    </message>
    <message>
        <source>Number of the board to play</source>
        <translation>遊ぶ盤面の番号</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>遊ぶ(&amp;P)</translation>
    </message>
</context>
<context>
    <name>BoardReadings</name>
    <message>
        <source>%1 %2</source>
        <comment>a run of balls: how many, their colour</comment>
        <translation>%2 %1 個</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 at column %2, row %3</source>
        <translation>
            <numerusform>%1の玉 %n 個、%2 列目 %3 行目</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>Column %1, top to bottom: %2</source>
        <translation>%1 列目、上から下へ: %2</translation>
    </message>
    <message>
        <source>No block left</source>
        <translation>かたまりが残っていません</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the blocks of a list</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Blocks: %1, best first: %2</source>
        <translation>かたまり %1 個、良い順: %2</translation>
    </message>
    <message>
        <source>Balls left: %1, blocks: %2</source>
        <translation>残りの玉 %1 個、かたまり %2 個</translation>
    </message>
    <message>
        <source>Clear %1 more for the bonus</source>
        <translation>ボーナスまであと %1 個</translation>
    </message>
    <message>
        <source>Bonus now %1 points</source>
        <translation>現在のボーナス %1 点</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%2 個中 %1 番目: %3</translation>
    </message>
    <message>
        <source>No %1 ball</source>
        <translation>%1の玉はありません</translation>
    </message>
</context>
<context>
    <name>ColourInSentence</name>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
</context>
<context>
    <name>ColourWord</name>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空きマス</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>High Score!</source>
        <translation>最高スコア！</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>ゲームオーバー！</translation>
    </message>
</context>
<context>
    <name>GameOverDialog</name>
    <message>
        <source>Game Over!</source>
        <translation>ゲームオーバー！</translation>
    </message>
    <message>
        <source>Game Score:</source>
        <translation>今回のスコア:</translation>
    </message>
    <message>
        <source>Breaker Bonus:</source>
        <translation>クリアボーナス:</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>合計スコア:</translation>
    </message>
    <message>
        <source>Average Score:</source>
        <translation>平均スコア:</translation>
    </message>
    <message>
        <source>Games Played:</source>
        <translation>プレイ回数:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Board %1: par not known yet</source>
        <translation>盤面 %1: パーはまだ不明</translation>
    </message>
    <message>
        <source>Board %1: par so far %2</source>
        <translation>盤面 %1: 現時点のパー %2</translation>
    </message>
    <message>
        <source>Board %1: par %2</source>
        <translation>盤面 %1: パー %2</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>   Fizzlebead Help</source>
        <translation>   Fizzlebead ヘルプ</translation>
    </message>
    <message>
        <source>   Contents:</source>
        <translation>   目次:</translation>
    </message>
    <message>
        <source>1. Playing Fizzlebead</source>
        <translation>1. Fizzlebead の遊び方</translation>
    </message>
    <message>
        <source>2. Setting Fizzlebead Options</source>
        <translation>2. Fizzlebead の設定</translation>
    </message>
    <message>
        <source>3. Statistics</source>
        <translation>3. 統計</translation>
    </message>
    <message>
        <source>4. The View Menu</source>
        <translation>4. 表示メニュー</translation>
    </message>
    <message>
        <source>5. Playing with the Keyboard</source>
        <translation>5. キーボードで遊ぶ</translation>
    </message>
    <message>
        <source>   1. Playing Fizzlebead</source>
        <translation>   1. Fizzlebead の遊び方</translation>
    </message>
    <message>
        <source>   The board holds fizzlebeads of five colours, 11 columns wide and
12 rows high. Your aim is to line up fizzlebeads of the same colour
into large blocks before you burst them: the more fizzlebeads a
block holds, the more points it brings. A block of n fizzlebeads is
worth n x (n - 1) points, so one block of ten (90 points) beats five
blocks of two (10 points in all). Plan ahead: bursting a small block
first can join two parts of a larger block.</source>
        <translation>   盤面には5色の玉が横11列、縦12段に並んでいます。同じ色の玉を大きな
かたまりにまとめてから割るのが目標です。かたまりの玉が多いほど、得点
は高くなります。n個の玉のかたまりは n x (n - 1) 点なので、10個のかた
まり1つ（90点）は、2個のかたまり5つ（合計10点）よりずっと得です。先
を読みましょう。小さなかたまりを先に割ると、大きなかたまりの2つの部
分がつながることがあります。</translation>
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
        <translation>   かたまりを割るには、玉の上下左右のどこかに同じ色の玉が少なくとも1
つ接している必要があります。1回目のクリックで、その玉が属するかたま
り全体が強調表示され、そばに新しい玉が現れて、そのかたまりを割ったと
きの得点を示します。強調表示されたかたまりをもう一度クリックすると割
れます。上にある玉が落ちてきて、盤面が詰まります。ほかの場所をクリッ
クすると、強調表示が取り消されるだけです。設定ウィンドウで「割れる様
子を表示」をオンにすると、かたまりが消える前に割れる様子が見えます。
隣り合う玉に同じ色の組がなくなると、ゲームは終わりです。</translation>
    </message>
    <message>
        <source>   Breaker Bonus. Leave fewer than 5 unburst fizzlebeads on the
board and you earn more points at the end of the game: 100 points
for a cleared board, and 80, 60, 40 or 20 points for 1, 2, 3 or 4
fizzlebeads left. The bonus is added to the game&apos;s total in the Game
Over window, and the total is what the statistics count.</source>
        <translation>   クリアボーナス。盤面に残る玉を5個未満にすると、ゲームの終わりに得
点が加算されます。盤面をすべて消せば100点、残りが1、2、3、4個ならそ
れぞれ80、60、40、20点です。ボーナスは「ゲームオーバー！」ウィンドウ
でゲームの合計に加えられ、統計にはこの合計が記録されます。</translation>
    </message>
    <message>
        <source>   Undo. The last move can be taken back with the Undo button beside
the score, or with Undo in the Options menu (Ctrl+Z). Undo takes
back the points too and, in Continuous and MegaShift, the new
columns. Only one move can be taken back, and not once the game has
ended.</source>
        <translation>   元に戻す。直前の手は、スコアの横にある「元に戻す」ボタンか、設定
メニューの「元に戻す」（Ctrl+Z）で取り消せます。得点も元に戻り、エン
ドレスとメガシフトでは新しい列も取り消されます。取り消せるのは1手だ
けで、ゲームが終わった後は取り消せません。</translation>
    </message>
    <message>
        <source>   Hint. Choose Hint in the Game menu (or press Ctrl+H) and the game
searches for the block that leads to the best final score, breaker
bonus included, and highlights it as a click would. The keyboard
cursor moves onto it, so Space or Enter bursts it. The search sees
only what you see: the board and, in Continuous and MegaShift, the
next column in the bar. A click, a key or a menu command while it
thinks stops it.</source>
        <translation>   ヒント。ゲームメニューの「ヒント」を選ぶと（または Ctrl+H を押す
と）、クリアボーナスも含めて最終スコアがいちばん高くなるかたまりを探
し、クリックしたときと同じように強調表示します。キーボードのカーソル
もそこへ移るので、Space か Enter でそのまま割れます。探索に使うの
は、あなたに見えているものだけです。盤面と、エンドレスとメガシフトで
はバーに表示される次の列です。考えている間にクリック、キー、メニュー
の操作をすると、探索は止まります。</translation>
    </message>
    <message>
        <source>   2. Setting Fizzlebead Options</source>
        <translation>   2. Fizzlebead の設定</translation>
    </message>
    <message>
        <source>   To open the Options window:</source>
        <translation>   設定ウィンドウを開くには:</translation>
    </message>
    <message>
        <source>- Click Options in the menu bar.</source>
        <translation>- メニューバーの「設定」をクリックします。</translation>
    </message>
    <message>
        <source>- Choose Options... (or press Ctrl+O).</source>
        <translation>- 「設定...」を選びます（または Ctrl+O を押します）。</translation>
    </message>
    <message>
        <source>- Change the settings, then click OK or press Enter.</source>
        <translation>- 設定を変えて、OK をクリックするか Enter を押します。</translation>
    </message>
    <message>
        <source>   Every way of closing the window (OK, Enter, Esc or the close
button of its title bar) keeps your changes. The options:</source>
        <translation>   ウィンドウをどの方法で閉じても（OK、Enter、Esc、タイトルバーの閉
じるボタン）、変更は保存されます。設定項目は次のとおりです:</translation>
    </message>
    <message>
        <source>    - Play Sounds: plays a sound when fizzlebeads burst, when a move
      is undone, when a game ends and when a new game begins.</source>
        <translation>    - 効果音を鳴らす: 玉が割れたとき、手を元に戻したとき、ゲームが終
      わったとき、新しいゲームが始まったときに効果音を鳴らします。</translation>
    </message>
    <message>
        <source>    - Confirm End Game: asks a confirmation question before the
      current game is ended by New Game; the game that follows a
      finished game starts without a question.</source>
        <translation>    - ゲーム終了を確認: 「新しいゲーム」で進行中のゲームを終える前に
      確認します。終わったゲームの次は確認なしで始まります。</translation>
    </message>
    <message>
        <source>    - Guest Mode: guests play without affecting the statistics.
      Ticking it makes the current game a guest game at once;
      clearing it affects only games started afterwards. At the end
      of a guest game the window shows --- for the average and the
      games played.</source>
        <translation>    - ゲストモード: ゲストは統計に影響を与えずに遊べます。オンにする
      と進行中のゲームがすぐにゲストのゲームになり、オフにした場合
      は、その後に始めたゲームにだけ反映されます。ゲストのゲームの終
      わりには、平均とプレイ回数の欄に --- が表示されます。</translation>
    </message>
    <message>
        <source>    - Game Style: affects only games started afterwards. The styles:</source>
        <translation>    - ゲームスタイル: その後に始めたゲームにだけ反映されます。スタイ
      ルは次のとおりです:</translation>
    </message>
    <message>
        <source>        - Standard: a set number of fizzlebeads that never grows;
          the columns close up towards the right.</source>
        <translation>        - スタンダード: 玉の数は決まっていて、増えることはありませ
          ん。列は右へ詰まります。</translation>
    </message>
    <message>
        <source>        - Continuous: whenever a vertical set is burst and the rest
          have shifted right, a new random column pops up on the
          left, so a game can go on for a long time. A bar below the
          board shows the next column.</source>
        <translation>        - エンドレス: 縦一列がすべて割れて残りが右へ寄るたびに、左に
          新しいランダムな列が現れるので、ゲームが長く続きます。盤面
          の下のバーに次の列が表示されます。</translation>
    </message>
    <message>
        <source>        - Shifter: after a burst all remaining fizzlebeads above and
          to the left shift down and to the right.</source>
        <translation>        - シフト: 玉が割れた後、その上と左に残ったすべての玉が下と右
          へ寄ります。</translation>
    </message>
    <message>
        <source>        - MegaShift: Shifter and Continuous together: fizzlebeads
          shift down and right while empty columns fill on the left.</source>
        <translation>        - メガシフト: シフトとエンドレスの組み合わせです。玉が下と右
          へ寄り、空いた列は左から埋まります。</translation>
    </message>
    <message>
        <source>   3. Statistics </source>
        <translation>   3. 統計</translation>
    </message>
    <message>
        <source>   Statistics are recorded for each game style separately and kept
with the game in progress in the file Fizzlebe.svg; guest games are
not counted. To open the Statistics window:</source>
        <translation>   統計はゲームスタイルごとに記録され、進行中のゲームと一緒にファイ
ル Fizzlebe.svg に保存されます。ゲストのゲームは数えません。統計ウィ
ンドウを開くには:</translation>
    </message>
    <message>
        <source>- Choose Statistics... (or press Ctrl+S).</source>
        <translation>- 「統計...」を選びます（または Ctrl+S を押します）。</translation>
    </message>
    <message>
        <source>   For each style the window shows three figures:</source>
        <translation>   ウィンドウには、スタイルごとに3つの数値が表示されます:</translation>
    </message>
    <message>
        <source>- Games: the number of games played.</source>
        <translation>- ゲーム数: 遊んだゲームの数。</translation>
    </message>
    <message>
        <source>- Average: the average score over the style&apos;s games, with
  two decimals when Display Decimal Averages is ticked.</source>
        <translation>- 平均: そのスタイルのゲームの平均スコア。「平均を小数で表示」がオン
  なら小数第2位まで表示します。</translation>
    </message>
    <message>
        <source>- High: the style&apos;s high score.</source>
        <translation>- 最高: そのスタイルの最高スコア。</translation>
    </message>
    <message>
        <source>   Scores count the breaker bonus. The Reset button, after a
confirmation, clears all the statistics of every style. The game in
progress and the options stay as they are.</source>
        <translation>   スコアにはクリアボーナスも含まれます。「リセット」ボタンを押して
確認すると、すべてのスタイルの統計がすべて消去されます。進行中のゲー
ムと設定はそのまま残ります。</translation>
    </message>
    <message>
        <source>   4. The View Menu</source>
        <translation>   4. 表示メニュー</translation>
    </message>
    <message>
        <source>   The View menu changes how the game looks. Both choices are kept
with the game in progress in the file Fizzlebe.svg.</source>
        <translation>   表示メニューでは、ゲームの見た目を変えられます。どちらの設定も、
進行中のゲームと一緒にファイル Fizzlebe.svg に保存されます。</translation>
    </message>
    <message>
        <source>- Zoom In (Ctrl++ or Ctrl+=): draws every window of the game two,
  three or four times as large, each dot a crisp square. Zoom In is
  greyed out when the next size would not fit on the screen.</source>
        <translation>- 拡大（Ctrl++ または Ctrl+=）: ゲームのすべてのウィンドウを2倍、
  3倍、4倍の大きさで描き、1つ1つの点をくっきりした正方形にします。次
  の大きさが画面に収まらないときは、「拡大」は灰色になります。</translation>
    </message>
    <message>
        <source>- Zoom Out (Ctrl+-): one size smaller again.</source>
        <translation>- 縮小（Ctrl+-）: 1段階小さくします。</translation>
    </message>
    <message>
        <source>- Normal Size (Ctrl+0): back to the size the game was made for.</source>
        <translation>- 標準サイズ（Ctrl+0）: ゲーム本来の大きさに戻します。</translation>
    </message>
    <message>
        <source>- Shapes on Balls: a small symbol on every fizzlebead, one shape for
  each colour, so the colours can be told apart without seeing them:
  a ring on blue, a square on magenta, a triangle on green, a plus
  on red and a cross on yellow. The next column and the bursts show
  them too.</source>
        <translation>- 玉に図形を表示: 色ごとに形の違う小さな記号をすべての玉に描くので、
  色が見えなくても区別できます。青には輪、マゼンタには四角、緑には三
  角、赤にはプラス、黄色にはバツが付きます。次の列と割れる玉にも表示
  されます。</translation>
    </message>
    <message>
        <source>   5. Playing with the Keyboard</source>
        <translation>   5. キーボードで遊ぶ</translation>
    </message>
    <message>
        <source>   An arrow key shows a cursor on the board, a dashed black and
white frame inside a cell, first where the mouse last let go or on
the bottom-left cell; further arrows move it one cell, Home and End
to the ends of its row. Space or Enter acts on the cursor&apos;s cell as
a click there does. A click on the board hides the cursor until the
next arrow key.</source>
        <translation>   矢印キーを押すと、盤面にカーソル（マスの内側の白黒の破線の枠）が
表示されます。最初の位置は、最後にマウスのボタンを離したマスか、左下
のマスです。さらに矢印キーを押すと1マスずつ動き、Home と End で行の
端へ移ります。Space か Enter を押すと、カーソルのマスをクリックした
のと同じ動作になります。盤面をクリックすると、次に矢印キーを押すまで
カーソルは隠れます。</translation>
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
        <translation>   Orca などのスクリーンリーダーを使うと、ゲームのウィンドウがアク
ティブなときは、起動直後も、メニューやウィンドウを閉じた後も、カーソ
ルのあるマスにフォーカスがあります。最初の矢印キーはそのマスから動き
ます。マスは色、強調表示、列と行の番号の順に読み上げられます（「黄
色、強調表示、4、5」）。矢印キーを押すたびに新しいマスを読み上げ、そ
れ以上進めないときは「盤面の端」と読み上げます。Space か Enter を押
すと、何が起きたかを1文で伝えます。「かたまり: 黄色の玉 10 個、90
点」「黄色の玉 1 個、かたまりなし」「強調表示を解除」「黄色の玉を 10
個割って 90 点。スコア 90。今はマゼンタ」のように、最後にカーソルの
下の色を伝え、エンドレスとメガシフトでは次の列が変わったときに、盤面
に入ったときの並びのとおり上から下へ読み上げます。Ctrl+Z は「元に戻
しました」とスコア、または「元に戻す手はありません」と伝えます。スコ
アとスタイルはウィンドウのステータスバーにあり（「スコア 90、スタン
ダード」）、ゲームオーバーウィンドウは開いたときに残りの玉、ボーナ
ス、合計を読み上げます。テンキーの Enter は、スクリーンリーダー自身
のコマンドに使えるよう盤面では使いません。</translation>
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
        <translation>   盤面をすぐに読み上げるキー: R はカーソルの行を、C はその列を色の
並びで読みます（「11 行目: 緑 4 個、黄色、青 2 個、空き 4 個」）。B
は大きいかたまりを良い順に点数と場所つきで読み、N はカーソルをそれら
の次のかたまりへ、K は行に沿って次のかたまりへ動かします。1 から 5
は次の青、マゼンタ、緑、赤、黄色の玉へ動かします。L は残りの玉とかた
まり、ボーナスまであと何個消せばよいかを読みます。スクリーンリーダー
が動いている間は、Esc や Alt+F4 で閉じる前に確認します（既定は「いい
え」）。ゲームはどちらの場合も保存されます。</translation>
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
        <translation>   番号付きの盤面。どの盤面にも最大7けたの番号があり、番号とスタ
イルで盤面が決まります。エンドレスとメガシフトでは、これから入ってく
る列もすべて、あなたが何をしても同じ順に決まります。ゲームメニューの
「盤面をやり直す」（Ctrl+R）は、画面の盤面を最初からもう一度配
ります。「盤面番号...」は盤面の番号を表示し（コピーして共有できま
す）、入力した番号の盤面を次のゲームに選んだスタイルで遊びます。「今
日の盤面」は今日の日付の盤面で、その日はどのプレイヤーにも同じです。
どちらも「新しいゲーム」と同じように先に確認します。盤面に番号が付く
前に保存されたゲームには番号がなく、そのときは「盤面をやり直す」は灰
色になります。</translation>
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
        <translation>   パー。番号付きの盤面を遊んでいる間、ゲームは同じ盤面を最初から
バックグラウンドで遊びます。これから入ってくる列をすべて知ったうえで
、ヒントと同じ探索を使います。最も低い優先度で数秒かかり、あなたがク
リックや入力をしている間とヒントが考えている間は待ちます。ボーナスを
含めた最高の最終スコアがその盤面のパーです。ゲームオーバーのウィンド
ウではボタンの下の専用の行に表示され、盤面番号のウィンドウにも表示さ
れます。探索が続いている間は「現時点」の値です。</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Fizzlebead - Manual</source>
        <translation>Fizzlebead - マニュアル</translation>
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
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>プログラムを終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>設定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>設定(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>統計(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>標準サイズ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Shapes on Balls</source>
        <translation>玉に図形を表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Manual...</source>
        <translation>マニュアル(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Version History...</source>
        <translation>バージョン履歴(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Restart Board</source>
        <translation>盤面をやり直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Board Number...</source>
        <translation>盤面番号(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>今日の盤面(&amp;T)</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>保存せずに終了(&amp;Q)</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>効果音を鳴らす</translation>
    </message>
    <message>
        <source>Confirm End Game</source>
        <translation>ゲーム終了を確認</translation>
    </message>
    <message>
        <source>Display Decimal Averages</source>
        <translation>平均を小数で表示</translation>
    </message>
    <message>
        <source>Display Bursts</source>
        <translation>割れる様子を表示</translation>
    </message>
    <message>
        <source>Guest Mode</source>
        <translation>ゲストモード</translation>
    </message>
    <message>
        <source>Game style:</source>
        <translation>ゲームスタイル:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>スタンダード</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>エンドレス</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>メガシフト</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Applies to the next game</source>
        <translation>次のゲームから適用されます</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Do you really want to begin a new game?</source>
        <translation>本当に新しいゲームを始めますか？</translation>
    </message>
    <message>
        <source>Do you really want to reset your statistics?</source>
        <translation>本当に統計をリセットしますか？</translation>
    </message>
    <message>
        <source>Do you really want to quit? The game is saved for next time.</source>
        <translation>本当に終了しますか？ゲームは次回のために保存されます。</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>ファイルではなく名前付きパイプです</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>ファイルではなくデバイスです</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>ファイルではなくソケットです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>

The old file is kept as %1.</source>
        <translation>

古いファイルは %1 として残してあります。</translation>
    </message>
    <message>
        <source>

It cannot be moved aside to %1: %2. It is left as it is, and this game will not be saved.</source>
        <translation>

%1 へ退避できません: %2。ファイルはそのまま残し、このゲームは保存されません。</translation>
    </message>
    <message>
        <source>Cannot find a saved game file in the local directory. A new file will be created with default settings.</source>
        <translation>ローカルフォルダーにセーブファイルが見つかりません。既定の設定で新しいファイルを作成します。</translation>
    </message>
    <message>
        <source>The file version of your saved game is incompatible with the program. All your saved game data will be reseted.</source>
        <translation>セーブファイルのバージョンがこのプログラムと合いません。セーブデータはすべてリセットされます。</translation>
    </message>
    <message>
        <source>Cannot read the saved game file %1: %2. A new game with default settings begins.</source>
        <translation>セーブファイル %1 を読み込めません: %2。既定の設定で新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>Cannot create the saved game file %1: %2.</source>
        <translation>セーブファイル %1 を作成できません: %2。</translation>
    </message>
    <message>
        <source>The game was not saved. The file %1 could not be used at start-up and cannot be moved aside to %2: %3. It is left as it was.</source>
        <translation>ゲームは保存されませんでした。ファイル %1 は起動時に使えず、%2 へ退避することもできません: %3。ファイルは元のまま残します。</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: %2.

</source>
        <translation>ゲームを %1 に保存できません: %2。

</translation>
    </message>
    <message>
        <source>The previous saved game is unchanged.</source>
        <translation>前回保存したゲームはそのままです。</translation>
    </message>
    <message>
        <source>There is no earlier saved game file in its place.</source>
        <translation>その場所に以前のセーブファイルはありません。</translation>
    </message>
    <message>
        <source>Fizzlebead is already running with the saved game file %1.

Only one copy at a time can keep the saved game, so this one closes and leaves the file as it is.</source>
        <translation>Fizzlebead はすでにセーブファイル %1 で起動しています。

セーブデータを扱えるのは同時に一つだけなので、こちらは終了し、ファイルはそのままにします。</translation>
    </message>
    <message>
        <source>something else took the file&apos;s place</source>
        <translation>別のものがファイルの場所を占めています</translation>
    </message>
    <message>
        <source>the folder %1 cannot be locked (%2), nor a lock file in it (%3)</source>
        <translation>フォルダー %1 もその中のロックファイルもロックできません (%2、%3)</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 no longer exists.</source>
        <translation>ゲームを %1 に保存できません: フォルダー %2 はもうありません。</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: something that is not this game&apos;s saved game took its place and cannot be moved aside to %2: %3. It is left as it is.</source>
        <translation>ゲームを %1 に保存できません: このゲームのセーブデータではないものがその場所を占めており、%2 へ退避できません: %3。そのまま残します。</translation>
    </message>
    <message>
        <source>Something that is not this game&apos;s saved game had taken the place of %1. It is kept as %2, and the game is saved in a new file.</source>
        <translation>このゲームのセーブデータではないものが %1 の場所を占めていました。それは %2 として残し、ゲームは新しいファイルに保存します。</translation>
    </message>
    <message>
        <source>Fizzlebead cannot make sure that no other copy of it uses the saved game file %1: %2.

The game goes on. If another copy runs on the same file, the one that closes last keeps its game and the other&apos;s is lost.</source>
        <translation>Fizzlebead は、ほかのコピーがセーブファイル %1 を使っていないことを確かめられません: %2。

ゲームは続きます。ほかのコピーが同じファイルで動いている場合、最後に閉じた方のゲームが残り、もう一方のゲームは失われます。</translation>
    </message>
    <message>
        <source>Fizzlebead cannot keep its saved game in its data folder: %1.

This time the saved game file is the one in %2.</source>
        <translation>Fizzlebead はセーブデータをデータフォルダーに置けません: %1。

今回は %2 にあるセーブファイルを使います。</translation>
    </message>
    <message>
        <source>Cannot bring the saved game file %1 into the data folder %2: %3.

The file is left where it is, unchanged, and a new game begins in the data folder.</source>
        <translation>セーブファイル %1 をデータフォルダー %2 へ移せません: %3。

ファイルは変更せずにそのまま残し、データフォルダーで新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>the folder no longer exists</source>
        <translation>フォルダーはもうありません</translation>
    </message>
    <message>
        <source>something else keeps taking the file&apos;s place</source>
        <translation>別のものが何度もファイルの場所を占めます</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside: %1</source>
        <translation>壊れていて、よけて置くことができません: %1</translation>
    </message>
    <message>
        <source>it is another program&apos;s file</source>
        <translation>別のプログラムのファイルです</translation>
    </message>
    <message>
        <source>a newer version of the game wrote it</source>
        <translation>新しいバージョンのゲームが書き込んだものです</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>壊れています</translation>
    </message>
    <message>
        <source>another folder took the place of the one the game started in</source>
        <translation>ゲームを起動したフォルダーの場所に別のフォルダーがあります</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a file</source>
        <translation>ファイルではなくシンボリックリンクです</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder</source>
        <translation>XDG_DATA_HOME も HOME もフォルダーを示していません</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>cannot enter the folder %1: %2</source>
        <translation>フォルダー %1 に入れません: %2</translation>
    </message>
    <message>
        <source>it is longer than a saved game</source>
        <translation>セーブデータより長いファイルです</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: the folder %2 is no longer the one the game started in. It was moved or replaced while the game ran, and what is there now is left as it is.</source>
        <translation>ゲームを %1 に保存できません: フォルダー %2 はもうゲームを起動したときのフォルダーではありません。ゲームの実行中に移動または置き換えられました。今そこにあるものはそのまま残します。</translation>
    </message>
    <message>
        <source>Cannot keep the game&apos;s additional data in %1: %2. What is there is left as it is; the saved game is not affected.</source>
        <translation>ゲームの追加データを %1 に保存できません: %2。そこにあるものはそのまま残します。セーブデータには影響しません。</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>ゲーム数</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>High</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>スタンダード</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>エンドレス</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>メガシフト</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Score:</source>
        <translation>スコア:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
</context>
<context>
    <name>Styles</name>
    <message>
        <source>Standard</source>
        <translation>スタンダード</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>エンドレス</translation>
    </message>
    <message>
        <source>Shifter</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Megashift</source>
        <translation>メガシフト</translation>
    </message>
    <message>
        <source>MegaShift</source>
        <translation>メガシフト</translation>
    </message>
</context>
<context>
    <name>VersionHistory</name>
    <message>
        <source>   Fizzlebead Version History</source>
        <translation>   Fizzlebead バージョン履歴</translation>
    </message>
    <message>
        <source>   Description of the symbols:</source>
        <translation>   記号の意味:</translation>
    </message>
    <message>
        <source>[A] - Added</source>
        <translation>[A] - 追加</translation>
    </message>
    <message>
        <source>[R] - Removed</source>
        <translation>[R] - 削除</translation>
    </message>
    <message>
        <source>[C] - Changed</source>
        <translation>[C] - 変更</translation>
    </message>
    <message>
        <source>[F] - Fixed</source>
        <translation>[F] - 修正</translation>
    </message>
    <message>
        <source>[A] Hint in the Game menu (Ctrl+H) highlights the block that leads
     to the best final score it can find.</source>
        <translation>[A] ゲームメニューの「ヒント」（Ctrl+H）で、見つけられた中で
     最終スコアがいちばん高くなるかたまりを強調表示します。</translation>
    </message>
    <message>
        <source>[A] Fizzlebead speaks German, French, Spanish, Italian, Brazilian
     Portuguese, Dutch, Polish, Russian, Japanese and Simplified
     Chinese, in the language of the system.</source>
        <translation>[A] Fizzlebead は、ドイツ語、フランス語、スペイン語、イタリア語、
     ブラジルポルトガル語、オランダ語、ポーランド語、ロシア語、
     日本語、簡体字中国語に対応し、システムの言語で表示されます。</translation>
    </message>
    <message>
        <source>[A] With a screen reader such as Orca, every cell, every move and
     the end of a game are spoken in one short sentence.</source>
        <translation>[A] Orca などのスクリーンリーダーでは、すべてのマス、すべての手、
     ゲームの終わりが、それぞれ短い1文で読み上げられます。</translation>
    </message>
    <message>
        <source>[F] The main window keeps its place under every window manager:
     restart after restart and zoom after zoom it comes back where
     it was left, with its title bar on the screen.</source>
        <translation>[F] どのウィンドウマネージャーでも、メインウィンドウの位置が保たれる
     ようになりました。再起動や拡大・縮小を何度くり返しても、タイト
     ルバーが画面に収まった状態で、前回の位置に戻ります。</translation>
    </message>
    <message>
        <source>[F] The Options, Statistics and Game Over windows stay above the
     main window they belong to, and no title-bar button can end
     the game without saving it.</source>
        <translation>[F] 設定、統計、ゲームオーバーの各ウィンドウは、それぞれのメインウィ
     ンドウより前面に表示されます。また、タイトルバーのボタンで、保
     存せずにゲームが終わることはなくなりました。</translation>
    </message>
    <message>
        <source>[C] The zoom offers and restores only sizes that fit the screen.</source>
        <translation>[C] 拡大・縮小で選べるサイズと、復元されるサイズは、画面に収まるもの
     だけになりました。</translation>
    </message>
    <message>
        <source>[F] The yellow fizzlebead&apos;s cross is as bold as the other shapes,
     and the points bubble is crisp at every zoom, with its digits
     clear of the circle.</source>
        <translation>[F] 黄色の玉のバツが他の図形と同じ太さになり、得点の吹き出しはどの倍
     率でもくっきりして、数字が円にかからなくなりました。</translation>
    </message>
    <message>
        <source>[C] Many smaller mends to play, to what a screen reader says and to
     keeping the saved game safe.</source>
        <translation>[C] ゲームの操作、スクリーンリーダーの読み上げ、セーブデータの保護に
     ついて、細かな改善を数多く行いました。</translation>
    </message>
    <message>
        <source>[A] The View menu: Zoom In, Zoom Out and Normal Size draw every
     window two, three or four times as large, with crisp pictures.</source>
        <translation>[A] 表示メニュー: 「拡大」「縮小」「標準サイズ」で、すべてのウィンド
     ウを2倍、3倍、4倍の大きさにくっきり描けます。</translation>
    </message>
    <message>
        <source>[A] Shapes on Balls: a symbol of its colour&apos;s own shape on every
     fizzlebead, so the colours can be told apart without seeing
     them.</source>
        <translation>[A] 玉に図形を表示: すべての玉に色ごとに形の違う記号を描き、色が見え
     なくても区別できるようにしました。</translation>
    </message>
    <message>
        <source>[A] Play with the keyboard: the arrow keys, Home and End move a
     cursor over the board; Space or Enter acts on its ball as a
     mouse click does.</source>
        <translation>[A] キーボードで遊べるようになりました。矢印キー、Home、End で盤面の
     カーソルを動かし、Space か Enter でその玉をマウスでクリックした
     のと同じように操作できます。</translation>
    </message>
    <message>
        <source>[A] A screen reader reads the board cell by cell, the highlighted
     block, its points, the score and the next column.</source>
        <translation>[A] スクリーンリーダーが、盤面をマスごとに、強調表示されたかたまりと
     その得点、スコア、次の列を読み上げます。</translation>
    </message>
    <message>
        <source>[A] The undo button has a name a screen reader can speak.</source>
        <translation>[A] 「元に戻す」ボタンに、スクリーンリーダーで読み上げられる名前を付
     けました。</translation>
    </message>
    <message>
        <source>[F] The statistics are saved as soon as they are reset, so they stay
     cleared even when the program does not end normally.</source>
        <translation>[F] 統計はリセットするとすぐに保存されるようになり、プログラムが正常
     に終了しなかった場合も消去されたままになります。</translation>
    </message>
    <message>
        <source>[C] The About window names the Fizzlebead developers and points to
     the project&apos;s issue tracker for suggestions and error reports.</source>
        <translation>[C] バージョン情報ウィンドウに Fizzlebead の開発者の名前を記し、提案
     や不具合の報告先としてプロジェクトの課題管理システムを案内しま
     す。</translation>
    </message>
    <message>
        <source>[F] Closing the Options window with Esc while the game style list
     has the focus keeps the changes, as OK does.</source>
        <translation>[F] ゲームスタイルの一覧にフォーカスがあるときに設定ウィンドウを Esc
     で閉じても、OK と同じように変更が保存されます。</translation>
    </message>
    <message>
        <source>[A] Guest Mode: guests can play without affecting the statistics of
     the game styles.</source>
        <translation>[A] ゲストモード: ゲストは統計に影響を与えずに遊べます。</translation>
    </message>
    <message>
        <source>[A] MegaShift, the game style that joins Shifter and Continuous.</source>
        <translation>[A] シフトとエンドレスを組み合わせたゲームスタイル、メガシフト。</translation>
    </message>
    <message>
        <source>[R] The sound played when a block is highlighted; sounds now mark
     bursts, undo and the start and end of a game.</source>
        <translation>[R] かたまりを強調表示したときの効果音を削除しました。効果音は、玉が
     割れたとき、元に戻したとき、ゲームの開始時と終了時に鳴ります。</translation>
    </message>
    <message>
        <source>[A] Continuous game style, with a bar below the board that shows the
     next column.</source>
        <translation>[A] ゲームスタイル「エンドレス」。盤面の下のバーに次の列を表示。</translation>
    </message>
    <message>
        <source>[A] Shifter game style.</source>
        <translation>[A] ゲームスタイル「シフト」。</translation>
    </message>
    <message>
        <source>[A] Breaker bonus for leaving fewer than 5 fizzlebeads on the board.</source>
        <translation>[A] 盤面に残る玉が5個未満のときのクリアボーナス。</translation>
    </message>
    <message>
        <source>[A] Undo button beside the score.</source>
        <translation>[A] スコアの横の「元に戻す」ボタン。</translation>
    </message>
    <message>
        <source>[A] Option Display Decimal Averages for the Statistics and Game Over
     windows.</source>
        <translation>[A] 統計ウィンドウとゲームオーバーウィンドウ向けの設定項目「平均を小
     数で表示」。</translation>
    </message>
    <message>
        <source>[C] New Game asks before it ends a game in progress (option Confirm
     End Game).</source>
        <translation>[C] 「新しいゲーム」で進行中のゲームを終える前に確認するようになりま
     した（設定項目「ゲーム終了を確認」）。</translation>
    </message>
    <message>
        <source>[F] The main window comes back at the place where it was left.</source>
        <translation>[F] メインウィンドウが前回閉じたときの位置に表示されます。</translation>
    </message>
    <message>
        <source>[A] First version: the Standard game style, sounds, statistics, a
     manual and the About window, with the game in progress and the
     statistics kept in the saved-game file Fizzlebe.svg.</source>
        <translation>[A] 最初のバージョン: スタンダードのゲームスタイル、効果音、統計、マ
     ニュアル、バージョン情報ウィンドウ。進行中のゲームと統計は、
     セーブファイル Fizzlebe.svg に保存されます。</translation>
    </message>
</context>
<context>
    <name>VersionHistoryWindow</name>
    <message>
        <source>Fizzlebead - Version History</source>
        <translation>Fizzlebead - バージョン履歴</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
