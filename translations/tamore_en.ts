<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Card</name>
    <message>
        <source>エース</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>ジャック</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>クイーン</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>キング</source>
        <translation>King</translation>
    </message>
    <message>
        <source>スペード</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>クラブ</source>
        <translation>clubs</translation>
    </message>
    <message>
        <source>ダイヤ</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>ハート</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>DealDialog</name>
    <message>
        <source>番号を指定して配る</source>
        <translation>Deal by Number</translation>
    </message>
    <message>
        <source>ゲーム番号（1〜999999999）:</source>
        <translation>Deal number (1–999999999):</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>通常のファイルではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>保存されていたゲームを読めませんでした（%1）。新しいゲームを始めます。</source>
        <translation>The saved game could not be read (%1). A new game begins.</translation>
    </message>
    <message>
        <source>元のファイルは %1 として残しました。</source>
        <translation>The file was kept as %1.</translation>
    </message>
    <message>
        <source>成績の記録を読めませんでした（%1）。</source>
        <translation>The record could not be read (%1).</translation>
    </message>
    <message>
        <source>元の記録のファイルは %1 として残しました。</source>
        <translation>The record file was kept as %1.</translation>
    </message>
    <message>
        <source>ゲームを保存できません（%1: %2）。このまま遊べますが、閉じるとゲームは残りません。</source>
        <translation>The game cannot be saved (%1: %2). You can go on playing, but the game is not kept when you close the window.</translation>
    </message>
    <message>
        <source>成績を保存できません（%1: %2）。このまま遊べますが、このゲームは成績に数えられません。</source>
        <translation>The record cannot be saved (%1: %2). You can go on playing, but this game is not counted.</translation>
    </message>
    <message>
        <source>%1 はこのユーザーだけのフォルダーではないので、ゲームも成績も保存しません。このまま遊べます。</source>
        <translation>%1 is not a folder of this user alone, so neither the game nor the record is saved there. You can go on playing.</translation>
    </message>
    <message>
        <source>ほかのウィンドウがゲームを保存するようになりました。このウィンドウのゲームは、閉じると残りません。</source>
        <translation>Another window now keeps its game. The game in this window is not kept when you close it.</translation>
    </message>
    <message>
        <source>前の版のファイルを読めませんでした（%1: %2）。</source>
        <translation>A file of an earlier version could not be read (%1: %2).</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>「表示」→「ステータスバー」: 場の下に、ゲームの様子と、まだ勝てるかどうかを出します。</source>
        <translation>View → Status Bar: below the table, the state of the game and whether it can still be won.</translation>
    </message>
    <message>
        <source>「表示」→「拡大」（Ctrl++）: 場を一段大きくします。Ctrl+= でも同じです。</source>
        <translation>View → Zoom In (Ctrl++): makes the table one step larger. Ctrl+= does the same.</translation>
    </message>
    <message>
        <source>「表示」→「縮小」（Ctrl+-）: 場を一段小さくします。</source>
        <translation>View → Zoom Out (Ctrl+-): makes the table one step smaller.</translation>
    </message>
    <message>
        <source>「表示」→「実際のサイズ」（Ctrl+0）: 場を元の大きさに戻します。</source>
        <translation>View → Actual Size (Ctrl+0): brings the table back to its own size.</translation>
    </message>
    <message>
        <source>「表示」→「全画面表示」（F11）: 画面いっぱいに場を出します。F11 か Escape で戻ります。</source>
        <translation>View → Full Screen (F11): shows the table on the whole screen. F11 or Escape brings the window back.</translation>
    </message>
    <message>
        <source>どんなゲーム？</source>
        <translation>What is the game?</translation>
    </message>
    <message>
        <source>一人で遊ぶトランプのゲームです。カードを 1 行ずつ表向きに配り、触れ合っている同じ数のカード（7 と 7、K と K など）を 2 枚ずつ取っていきます。</source>
        <translation>A card game for one player. The cards are dealt face up one row at a time, and you take away touching cards of the same rank (two sevens, two kings...) two at a time.</translation>
    </message>
    <message>
        <source>ゲームは 2 つあります。タモレは 1 行に 4 枚、モンテカルロは 1 行に 5 枚並べます。</source>
        <translation>There are two games. Tamore lays out four cards to a row, Monte Carlo five.</translation>
    </message>
    <message>
        <source>パネル「ゲームを選んでください」で、ボタン「タモレ」か「モンテカルロ」を押すと始まります。</source>
        <translation>To start, press the button Tamore or Monte Carlo on the panel &quot;Choose a game&quot;.</translation>
    </message>
    <message>
        <source>カードの取り方</source>
        <translation>Taking cards</translation>
    </message>
    <message>
        <source>触れ合っている同じ数のカードを 2 枚、続けてクリックすると取れます。クリックしたカードは色が反転します。</source>
        <translation>Click two touching cards of the same rank, one after the other, to take them. A card you click is shown in reverse colours.</translation>
    </message>
    <message>
        <source>カードを相手のカードの上までドラッグして離しても、2 枚目をクリックしたのと同じように判定されます。</source>
        <translation>You can also drag a card onto its partner and let go: the pair is judged as if you had clicked the second card.</translation>
    </message>
    <message>
        <source>触れ合っているのは、横に並んだカード、上下に重なったカード、斜めに角が触れたカードです。</source>
        <translation>Cards touch when they lie side by side, one above the other, or corner to corner.</translation>
    </message>
    <message>
        <source>横に並んだ 2 枚は触れ合っています。</source>
        <translation>Two cards side by side touch.</translation>
    </message>
    <message>
        <source>上下に重なった 2 枚も触れ合っています。</source>
        <translation>Two cards one above the other touch too.</translation>
    </message>
    <message>
        <source>斜めに角が触れた 2 枚も触れ合っています。</source>
        <translation>So do two cards corner to corner.</translation>
    </message>
    <message>
        <source>2 枚を取ると、その後ろのカードが配った順に前へ詰まり、最後の空いた場所には山札からカードが 2 枚入ります。</source>
        <translation>When you take two cards, the cards after them move up in the order they were dealt, and two cards from the stock fill the places left at the end.</translation>
    </message>
    <message>
        <source>取る前: 取る 2 枚の色が反転しています。</source>
        <translation>Before: the two cards to take are shown in reverse colours.</translation>
    </message>
    <message>
        <source>取った後: 後ろのカードが前へ詰まり、最後の 2 枚は山札から来ました。</source>
        <translation>After: the cards behind have moved up, and the last two came from the stock.</translation>
    </message>
    <message>
        <source>行の最後のカードと次の行の最初のカードは、配った順では続いていますが、触れ合っていません。</source>
        <translation>The last card of a row and the first card of the next row follow each other in the deal, but they do not touch.</translation>
    </message>
    <message>
        <source>この 2 枚の 7 は触れ合っていないので、取れません。</source>
        <translation>These two sevens do not touch, so they cannot be taken.</translation>
    </message>
    <message>
        <source>勝ち負け</source>
        <translation>Winning and losing</translation>
    </message>
    <message>
        <source>%1 枚のカードをすべて取れば勝ちです。</source>
        <translation>You win when all %1 cards are taken.</translation>
    </message>
    <message>
        <source>取れる組がなくなったら、山札（右にある裏向きのカード）をクリックするか、メニュー「カードを配る」で 1 行配ります。</source>
        <translation>When no pair can be taken, deal a row: click the stock (the face-down cards on the right) or choose Deal Cards on the menu bar.</translation>
    </message>
    <message>
        <source>山札がなくなり、取れる組もなくなったら負けです。</source>
        <translation>When the stock is empty and no pair can be taken, the game is lost.</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>「ゲーム」→「新規ゲーム」（Ctrl+N）: 新しいゲームを配ります。</source>
        <translation>Game → New Game (Ctrl+N): deals a new game.</translation>
    </message>
    <message>
        <source>「ゲーム」→「ゲームをやり直す」（F5）: 同じゲームを最初からやり直します。</source>
        <translation>Game → Restart Game (F5): starts the same game again from the beginning.</translation>
    </message>
    <message>
        <source>「ゲーム」→「元に戻す」（Ctrl+Z）: 最後に取った 2 枚を戻します。</source>
        <translation>Game → Undo (Ctrl+Z): puts back the last two cards taken.</translation>
    </message>
    <message>
        <source>「ゲーム」→「取り直す」（Ctrl+Shift+Z）: 元に戻した組をもう一度取ります。</source>
        <translation>Game → Redo (Ctrl+Shift+Z): takes an undone pair again.</translation>
    </message>
    <message>
        <source>「ゲーム」→「終了」（Ctrl+Q）: ゲームを保存して終わります。</source>
        <translation>Game → Quit (Ctrl+Q): saves the game and closes the program.</translation>
    </message>
    <message>
        <source>「カードを配る」: 山札から 1 行配ります。</source>
        <translation>Deal Cards: deals a row from the stock.</translation>
    </message>
    <message>
        <source>「ヒントを出す」: 取れる組を 1 つ、少しの間反転して見せます。</source>
        <translation>Hint: shows a pair you can take, in reverse colours for a moment.</translation>
    </message>
    <message>
        <source>「記録」→「番号を指定して配る...」: 番号を入れて、そのゲームを配ります。</source>
        <translation>Record → Deal by Number...: deals the game with the number you enter.</translation>
    </message>
    <message>
        <source>「記録」→「成績を見る...」: 遊んだゲームと勝ったゲームの数などを見ます。</source>
        <translation>Record → Statistics...: shows how many games you played and won, and more.</translation>
    </message>
    <message>
        <source>「記録」→「まだ勝てるか調べる」: 今の局面からまだ勝てるかどうかを調べます。</source>
        <translation>Record → Can I Still Win?: checks whether the game can still be won from here.</translation>
    </message>
    <message>
        <source>「記録」→「勝てる手を探す」: 勝てる見込みを残す組を 1 つ探して見せます。</source>
        <translation>Record → Find a Winning Move: finds a pair that keeps the game winnable and shows it.</translation>
    </message>
    <message>
        <source>「記録」→「勝てる局面まで戻す」: もう勝てないとき、勝てる局面まで組を戻します。</source>
        <translation>Record → Back to a Winnable Position: when the game can no longer be won, takes back pairs until it can.</translation>
    </message>
    <message>
        <source>「ゲーム」→「勝てる配りだけ」: 入れておくと、新しいゲームはタモレでもモンテカルロでも勝てる配りだけになります。</source>
        <translation>Game → Winnable Deals Only: when on, every new game is a deal that can be won, in Tamore and in Monte Carlo alike.</translation>
    </message>
    <message>
        <source>「記録」→「デモを見る」: 今の局面から最後まで、1 秒に 1 組ほど解いて見せます。キーかクリックで止まります。</source>
        <translation>Record → Watch a Demo: plays the game from this position to the end, about a pair a second. A key or a click stops it.</translation>
    </message>
    <message>
        <source>「ヘルプ」→「遊び方」（F1）: このウィンドウを開きます。</source>
        <translation>Help → How to Play (F1): opens this window.</translation>
    </message>
    <message>
        <source>「ヘルプ」→「このゲームについて」: バージョンと、保存するフォルダーを表示します。</source>
        <translation>Help → About Tamore: shows the version and the folder where the game is kept.</translation>
    </message>
    <message>
        <source>キーボードとスクリーンリーダー</source>
        <translation>Keyboard and screen reader</translation>
    </message>
    <message>
        <source>矢印キー: カードと山札の上でカーソルを動かします。</source>
        <translation>Arrow keys: move the cursor over the cards and the stock.</translation>
    </message>
    <message>
        <source>Space か Return: カーソルのカードを選びます。2 枚選ぶと組になります。山札の上では 1 行配ります。</source>
        <translation>Space or Return: picks the card under the cursor; two cards picked make a pair. On the stock, deals a row.</translation>
    </message>
    <message>
        <source>H: ヒントを出します。</source>
        <translation>H: gives a hint.</translation>
    </message>
    <message>
        <source>D: 1 行配ります。</source>
        <translation>D: deals a row.</translation>
    </message>
    <message>
        <source>P: カーソルのカードと組になるカードへ移ります。</source>
        <translation>P: moves to a card that pairs with the card under the cursor.</translation>
    </message>
    <message>
        <source>T / Shift+T: 取れる次のカード / 前のカードへ移ります。</source>
        <translation>T / Shift+T: moves to the next / previous card that can be taken.</translation>
    </message>
    <message>
        <source>R: カーソルのある行を読み上げます。</source>
        <translation>R: reads out the row under the cursor.</translation>
    </message>
    <message>
        <source>S: 場全体を読み上げます。</source>
        <translation>S: reads out the whole table.</translation>
    </message>
    <message>
        <source>W: 勝てる手（勝てる見込みを残す組）を見せます。</source>
        <translation>W: shows the winning move (a pair that keeps the game winnable).</translation>
    </message>
    <message>
        <source>B: 勝てる局面まで戻します。</source>
        <translation>B: back to a position that can be won.</translation>
    </message>
    <message>
        <source>Escape: 選んだカードの選択を解除します。</source>
        <translation>Escape: clears the marked card.</translation>
    </message>
    <message>
        <source>F10: メニューバーを開きます。</source>
        <translation>F10: opens the menu bar.</translation>
    </message>
    <message>
        <source>スクリーンリーダー（Orca など）は、カードの名前と場所を読み上げ、手を打つたびに何が起きたかを伝えます。</source>
        <translation>A screen reader (such as Orca) reads each card&apos;s name and place, and says what each move did.</translation>
    </message>
    <message>
        <source>ゲーム番号</source>
        <translation>Deal numbers</translation>
    </message>
    <message>
        <source>どのゲームにも %1 から %2 までの番号があります。</source>
        <translation>Every game has a number from %1 to %2.</translation>
    </message>
    <message>
        <source>「番号を指定して配る...」で番号を入れると、そのゲームが配られます。同じゲームをもう一度遊んだり、番号を教えて人と同じゲームを遊んだりできます。</source>
        <translation>Enter a number in Deal by Number... to deal that game. You can play a game again, or give its number to a friend to play the same game.</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>「成績を見る...」では、遊んだゲームと勝ったゲームの数、勝率、連勝と連敗、勝てたはずの負けを、タモレとモンテカルロそれぞれについて見られます。</source>
        <translation>Statistics... shows, for Tamore and Monte Carlo apart, the games played and won, the share won, the winning and losing streaks, and the lost games that could have been won.</translation>
    </message>
    <message>
        <source>ゲームの保存</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>遊んでいる途中のゲームは、ウィンドウを閉じても（プログラムが止められても）保存され、次に起動したときに戻ってきます。成績も保存されます。</source>
        <translation>The game in progress is kept when you close the window (or when the program is stopped), and comes back the next time you start. Your statistics are kept too.</translation>
    </message>
    <message>
        <source>保存するフォルダーは「このゲームについて」に表示されます。</source>
        <translation>About Tamore shows the folder where they are kept.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The タモレ for Linux developers</source>
        <translation>Copyright (c) 2026 The Tamore for Linux developers</translation>
    </message>
    <message>
        <source>%1 バージョン %2</source>
        <translation>%1 version %2</translation>
    </message>
    <message>
        <source>一人で遊ぶトランプのゲーム、タモレとモンテカルロです。</source>
        <translation>A card game for one player: Tamore and Monte Carlo.</translation>
    </message>
    <message>
        <source>MIT ライセンスで配布しています。</source>
        <translation>Distributed under the MIT License.</translation>
    </message>
    <message>
        <source>ゲームと成績の保存先: %1</source>
        <translation>The game and statistics are kept in: %1</translation>
    </message>
    <message>
        <source>このゲームについて</source>
        <translation>About Tamore</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>表示</source>
        <translation>View</translation>
    </message>
    <message>
        <source>ステータスバー</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>実際のサイズ</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>全画面表示</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>新規ゲーム</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>ゲームをやり直す</source>
        <translation>Restart Game</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>取り直す</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>カードを配る</source>
        <translation>Deal Cards</translation>
    </message>
    <message>
        <source>ヒントを出す</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>番号を指定して配る...</source>
        <translation>Deal by Number...</translation>
    </message>
    <message>
        <source>成績を見る...</source>
        <translation>Statistics...</translation>
    </message>
    <message>
        <source>まだ勝てるか調べる</source>
        <translation>Can I Still Win?</translation>
    </message>
    <message>
        <source>勝てる手を探す</source>
        <translation>Find a Winning Move</translation>
    </message>
    <message>
        <source>勝てる局面まで戻す</source>
        <translation>Back to a Winnable Position</translation>
    </message>
    <message>
        <source>勝てる配りだけ</source>
        <translation>Winnable Deals Only</translation>
    </message>
    <message>
        <source>デモを見る</source>
        <translation>Watch a Demo</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>このゲームについて</source>
        <translation>About Tamore</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>終了しますか？</source>
        <translation>Do you want to quit?</translation>
    </message>
    <message>
        <source>成功しました。もう一度しますか？</source>
        <translation>You won! Play again?</translation>
    </message>
    <message>
        <source>おめでとう！</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <source>取れるカードがありません</source>
        <translation>No card can be taken.</translation>
    </message>
    <message>
        <source>とれるカードがありません</source>
        <translation>No card can be taken.</translation>
    </message>
    <message>
        <source>このソフトの作者はホロニクです</source>
        <translation>This program was written by Holonik.</translation>
    </message>
    <message>
        <source>この局面からまだ勝てます。</source>
        <translation>You can still win from here.</translation>
    </message>
    <message>
        <source>この局面からはもう勝てません。</source>
        <translation>You can no longer win from here.</translation>
    </message>
    <message>
        <source>この局面から勝てるかどうかは、わかりませんでした。</source>
        <translation>Could not find out whether you can still win from here.</translation>
    </message>
    <message>
        <source>1 行配るのが勝てる手です。</source>
        <translation>The winning move is to deal a row.</translation>
    </message>
    <message numerus="yes">
        <source>%n 組戻しました。ここからなら勝てます。</source>
        <translation>
            <numerusform>Took back %n pair; the game can be won from here.</numerusform>
            <numerusform>Took back %n pairs; the game can be won from here.</numerusform>
        </translation>
    </message>
    <message>
        <source>このゲームは最初から勝てません。</source>
        <translation>This deal cannot be won from the start.</translation>
    </message>
    <message>
        <source>デモを始めます。キーを押すかクリックすると止まります</source>
        <translation>The demo begins. Press a key or click to stop it</translation>
    </message>
    <message>
        <source>デモを止めました</source>
        <translation>Demo stopped</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>ゲームを選んでください</source>
        <translation>Choose a game</translation>
    </message>
    <message>
        <source>タモレ</source>
        <translation>Tamore</translation>
    </message>
    <message>
        <source>モンテカルロ</source>
        <translation>Monte Carlo</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message numerus="yes">
        <source>%n 連勝</source>
        <translation>
            <numerusform>%n win in a row</numerusform>
            <numerusform>%n wins in a row</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 連敗</source>
        <translation>
            <numerusform>%n loss in a row</numerusform>
            <numerusform>%n losses in a row</numerusform>
        </translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>今のゲーム番号: %1</source>
        <translation>Current deal number: %1</translation>
    </message>
    <message>
        <source>記録を消す...</source>
        <translation>Clear Record...</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>遊んだゲーム</source>
        <translation>Games played</translation>
    </message>
    <message>
        <source>勝ったゲーム</source>
        <translation>Games won</translation>
    </message>
    <message>
        <source>勝率</source>
        <translation>Share won</translation>
    </message>
    <message>
        <source>今の連続</source>
        <translation>Current streak</translation>
    </message>
    <message>
        <source>最長の連勝</source>
        <translation>Longest win streak</translation>
    </message>
    <message>
        <source>最長の連敗</source>
        <translation>Longest loss streak</translation>
    </message>
    <message>
        <source>勝てたはずの負け</source>
        <translation>Lost but winnable</translation>
    </message>
    <message>
        <source>勝てる配りで遊んだゲーム</source>
        <translation>Winnable deals played</translation>
    </message>
    <message>
        <source>勝てる配りで勝ったゲーム</source>
        <translation>Winnable deals won</translation>
    </message>
    <message>
        <source>勝てる配りの勝率</source>
        <translation>Winnable deals won (share)</translation>
    </message>
    <message>
        <source>デモが遊んだゲーム</source>
        <translation>Games the demo played</translation>
    </message>
    <message>
        <source>%1、%2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>記録の %n 行は読めないので数えていません。</source>
        <translation>
            <numerusform>%n line of the record cannot be read and is not counted.</numerusform>
            <numerusform>%n lines of the record cannot be read and are not counted.</numerusform>
        </translation>
    </message>
    <message>
        <source>成績の記録を消しますか？
今までの記録は別に残します。</source>
        <translation>Clear the record?
The record so far is kept apart.</translation>
    </message>
    <message>
        <source>成績の記録を消せませんでした（%1）。</source>
        <translation>The record could not be cleared (%1).</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>%1 組目に取ったペアが規則に合いません</source>
        <translation>pair %1 taken does not follow the rules</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>読めない文字があります</source>
        <translation>it holds characters that cannot be read</translation>
    </message>
    <message>
        <source>ファイルが途中で切れています</source>
        <translation>the file is cut short</translation>
    </message>
    <message>
        <source>別の版の形式です</source>
        <translation>it is in another version&apos;s format</translation>
    </message>
    <message>
        <source>タモレの保存ファイルではありません</source>
        <translation>it is not a saved game of Tamore</translation>
    </message>
    <message>
        <source>項目「%1」が二度あります</source>
        <translation>the field “%1” appears twice</translation>
    </message>
    <message>
        <source>項目「%1」がありません</source>
        <translation>the field “%1” is missing</translation>
    </message>
    <message>
        <source>知らない項目があります</source>
        <translation>it has a field that is not known</translation>
    </message>
    <message>
        <source>ゲームの種類が読めません</source>
        <translation>the kind of game cannot be read</translation>
    </message>
    <message>
        <source>ゲーム番号が範囲外です</source>
        <translation>the deal number is out of range</translation>
    </message>
    <message>
        <source>カードの並びが 52 枚ではありません</source>
        <translation>the order of the cards does not have 52 cards</translation>
    </message>
    <message>
        <source>カードの並びが 52 枚を 1 枚ずつ含んでいません</source>
        <translation>the order of the cards does not hold each of the 52 cards once</translation>
    </message>
    <message>
        <source>カードの並びがゲーム番号の配り方と違います</source>
        <translation>the order of the cards is not the one its deal number deals</translation>
    </message>
    <message>
        <source>配った行の数が範囲外です</source>
        <translation>the number of rows dealt is out of range</translation>
    </message>
    <message>
        <source>取ったペアの記録が読めません</source>
        <translation>the pairs taken cannot be read</translation>
    </message>
    <message>
        <source>取ったペアの記録が長すぎます</source>
        <translation>the list of pairs taken is too long</translation>
    </message>
    <message>
        <source>取ったペアの最多数が範囲外です</source>
        <translation>the most pairs taken is out of range</translation>
    </message>
    <message>
        <source>記録済みかどうかが読めません</source>
        <translation>whether the game was counted cannot be read</translation>
    </message>
    <message>
        <source>書き方が崩れています</source>
        <translation>it is not written as it should be</translation>
    </message>
    <message>
        <source>数えていないゲームの取ったペアが多すぎます</source>
        <translation>a game not yet counted has every pair out</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>場に %1 枚、山札 %2 枚</source>
        <translation>%1 on the table, %2 in the stock</translation>
    </message>
    <message>
        <source>%1 行目の %2 枚目</source>
        <translation>row %1, card %2</translation>
    </message>
    <message>
        <source>ゲーム番号 %1</source>
        <translation>deal %1</translation>
    </message>
    <message>
        <source>タモレ</source>
        <translation>Tamore</translation>
    </message>
    <message>
        <source>モンテカルロ</source>
        <translation>Monte Carlo</translation>
    </message>
    <message>
        <source>山札なし</source>
        <translation>stock empty</translation>
    </message>
    <message>
        <source>残り %1 枚</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>ペアを取りました。%1</source>
        <translation>Pair taken. %1</translation>
    </message>
    <message>
        <source>1 行配りました。%1</source>
        <translation>Row dealt. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n 行配りました。%1</source>
        <translation>
            <numerusform>%n row dealt. %1</numerusform>
            <numerusform>%n rows dealt. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>ヒント：%1 と %2</source>
        <translation>Hint: %1 and %2</translation>
    </message>
    <message>
        <source>勝てる手：%1 と %2</source>
        <translation>Winning move: %1 and %2</translation>
    </message>
    <message>
        <source>元に戻しました。%1</source>
        <translation>Undone. %1</translation>
    </message>
    <message>
        <source>ゲームをやり直しました。%1</source>
        <translation>Game restarted. %1</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 行目：%2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>取れるペアなし</source>
        <translation>no pair to take</translation>
    </message>
    <message numerus="yes">
        <source>取れるペア %n 組</source>
        <translation>
            <numerusform>%n pair to take</numerusform>
            <numerusform>%n pairs to take</numerusform>
        </translation>
    </message>
    <message>
        <source>場</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>山札</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>ペアになりません</source>
        <translation>Not a pair</translation>
    </message>
    <message>
        <source>選びました</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>選択を解除しました</source>
        <translation>Selection cleared</translation>
    </message>
    <message>
        <source>相手なし</source>
        <translation>No partner</translation>
    </message>
    <message>
        <source>取れるカードなし</source>
        <translation>No card to take</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>タモレ</source>
        <translation>Tamore</translation>
    </message>
    <message>
        <source>タモレ Ver.1.2</source>
        <translation>Tamore</translation>
    </message>
    <message>
        <source>ほかのウィンドウがゲームを保存しているので、このウィンドウのゲームは閉じると残りません。終了しますか？</source>
        <translation>Another window keeps its game, so the game in this window is not kept when you close it. Quit?</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>調べています</source>
        <translation>Looking…</translation>
    </message>
    <message>
        <source>まだ勝てます</source>
        <translation>Can still be won</translation>
    </message>
    <message>
        <source>もう勝てません</source>
        <translation>Can no longer be won</translation>
    </message>
    <message>
        <source>勝てるかどうかわかりません</source>
        <translation>Could not tell whether it can be won</translation>
    </message>
    <message>
        <source>勝ちました</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>ゲームは終わりました</source>
        <translation>The game is over</translation>
    </message>
    <message>
        <source>この手で、もう勝てなくなりました</source>
        <translation>With that move the game can no longer be won</translation>
    </message>
</context>
</TS>
