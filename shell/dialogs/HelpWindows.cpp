// The help text is built paragraph by paragraph, each a whole sentence for the translators, with
// the pictures of the table between them; the About box names the version and the save folder.
#include "shell/dialogs/HelpWindows.h"

#include "game/Card.h"
#include "game/DealNumber.h"
#include "i18n/Translation.h"
#include "shell/dialogs/HelpPictures.h"
#include "shell/dialogs/TitleRoom.h"
#include "shell/i18n/Translated.h"
#include "ui/Commands.h"
#include "ui/FormLayout.h"
#include "ui/Version.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace shell {

namespace {

QString Heading(const QString& text) {
    return QStringLiteral("<h2>%1</h2>").arg(text);
}
QString Paragraph(const QString& text) {
    // The text goes in as HTML, not escaped: ShowAbout relies on that for its bold line and its
    // line break, so a caller escapes anything that is not markup before it comes here.
    return QStringLiteral("<p>%1</p>").arg(text);
}
QString List(const QStringList& items) {
    QString html = QStringLiteral("<ul>");
    for (const QString& item : items)
        html += QStringLiteral("<li>%1</li>").arg(item);
    return html + QStringLiteral("</ul>");
}

// Puts the picture into the document and returns it with its caption under it; the caption is
// also its alternative text, so a screen reader that reads either hears what it shows.
QString Picture(QTextDocument& document, HelpPicture picture, const char* name,
                const QString& caption, int scale) {
    // At scale 2 the image has twice the pixels each way, but the same device-independent size as
    // at scale 1.
    const QImage image = DrawHelpPicture(picture, scale);
    // The address is only a key into this document's resources: "side-by-side" becomes
    // "picture:side-by-side", and the img tag must name exactly that. Each picture of one document
    // needs its own name, or a later one would replace an earlier one.
    const QUrl url(QStringLiteral("picture:") + QLatin1String(name));
    document.addResource(QTextDocument::ImageResource, url, image);
    // The tag gets the logical size. With the pixel size, a picture drawn at scale 2 would take up
    // twice the width and height on the page.
    const QSizeF size = image.deviceIndependentSize();
    // The last call fills both caption places in one pass, so a percent sign and digit within the
    // first caption is not taken for a place to fill. The alternative text sits inside quotes and
    // is escaped, so that a quote in a caption cannot end the attribute.
    return QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\"><br>%5</p>")
        .arg(url.toString())
        .arg(size.width())
        .arg(size.height())
        .arg(caption.toHtmlEscaped(), caption);
}

// Besides returning the text, this adds the pictures to the document as it goes, so the result
// must be set on that same document: in another one the picture addresses would lead nowhere.
QString HowToPlayHtml(QTextDocument& document, int scale) {
    QString html;
    html += Heading(QCoreApplication::translate("Help", "どんなゲーム？"));
    // Literals side by side join into one string, and that whole string is the key a translation
    // is looked up by. A change to any piece of it leaves the old translation unmatched, and the
    // Japanese text is shown instead.
    html += Paragraph(QCoreApplication::translate(
        "Help", "一人で遊ぶトランプのゲームです。カードを 1 行ずつ表向きに配り、触れ合って"
                "いる同じ数のカード（7 と 7、K と K など）を 2 枚ずつ取っていきます。"));
    html += Paragraph(QCoreApplication::translate(
        "Help", "ゲームは 2 つあります。タモレは 1 行に 4 枚、モンテカルロは 1 行に 5 枚"
                "並べます。"));
    html += Paragraph(QCoreApplication::translate(
        "Help", "パネル「ゲームを選んでください」で、ボタン「タモレ」か「モンテカルロ」を押す"
                "と始まります。"));

    html += Heading(QCoreApplication::translate("Help", "カードの取り方"));
    html += Paragraph(QCoreApplication::translate(
        "Help", "触れ合っている同じ数のカードを 2 枚、続けてクリックすると取れます。"
                "クリックしたカードは色が反転します。"));
    html += Paragraph(QCoreApplication::translate(
        "Help", "カードを相手のカードの上までドラッグして離しても、2 枚目をクリックしたのと"
                "同じように判定されます。"));
    html += Paragraph(QCoreApplication::translate(
        "Help", "触れ合っているのは、横に並んだカード、上下に重なったカード、斜めに角が"
                "触れたカードです。"));
    html +=
        Picture(document, HelpPicture::SideBySide, "side-by-side",
                QCoreApplication::translate("Help", "横に並んだ 2 枚は触れ合っています。"), scale);
    html += Picture(document, HelpPicture::OneAboveTheOther, "one-above-the-other",
                    QCoreApplication::translate("Help", "上下に重なった 2 枚も触れ合っています。"),
                    scale);
    html += Picture(
        document, HelpPicture::AcrossACorner, "across-a-corner",
        QCoreApplication::translate("Help", "斜めに角が触れた 2 枚も触れ合っています。"), scale);
    // For example, with two rows of four dealt and the cards at places 2 and 3 taken, those at 4
    // to 8 move to 2 to 6, and the stock fills 7 and 8.
    html += Paragraph(QCoreApplication::translate(
        "Help", "2 枚を取ると、その後ろのカードが配った順に前へ詰まり、最後の空いた"
                "場所には山札からカードが 2 枚入ります。"));
    html += Picture(document, HelpPicture::BeforeTaking, "before-taking",
                    QCoreApplication::translate("Help", "取る前: 取る 2 枚の色が反転しています。"),
                    scale);
    html +=
        Picture(document, HelpPicture::AfterTaking, "after-taking",
                QCoreApplication::translate(
                    "Help", "取った後: 後ろのカードが前へ詰まり、最後の 2 枚は山札から来ました。"),
                scale);
    // In rows of four, the fourth and fifth cards dealt follow one another, but one lies in the
    // last column and the other in the first, three columns apart.
    html += Paragraph(QCoreApplication::translate(
        "Help", "行の最後のカードと次の行の最初のカードは、配った順では続いていますが、"
                "触れ合っていません。"));
    html += Picture(
        document, HelpPicture::RowEnds, "row-ends",
        QCoreApplication::translate("Help", "この 2 枚の 7 は触れ合っていないので、取れません。"),
        scale);

    html += Heading(QCoreApplication::translate("Help", "勝ち負け"));
    // The number comes from the game's own constant, so the sentence stays the same for
    // translators if the constant changes.
    html += Paragraph(QCoreApplication::translate("Help", "%1 枚のカードをすべて取れば勝ちです。")
                          .arg(game::kDeckSize));
    html += Paragraph(QCoreApplication::translate(
        "Help", "取れる組がなくなったら、山札（右にある裏向きのカード）をクリックするか、"
                "メニュー「カードを配る」で 1 行配ります。"));
    html += Paragraph(
        QCoreApplication::translate("Help", "山札がなくなり、取れる組もなくなったら負けです。"));

    html += Heading(QCoreApplication::translate("Help", "メニュー"));
    // The lines come from the command table, in its order, so a command added there with either of
    // these two places gets its help line here without a change. Commands with another place are
    // left out.
    QStringList menuLines;
    for (const ui::CommandRow& row : ui::kCommands)
        if (row.place == ui::Place::MenuItem || row.place == ui::Place::Bar)
            menuLines << Translated(row.help);
    html += List(menuLines);

    html += Heading(QCoreApplication::translate("Help", "キーボードとスクリーンリーダー"));
    QStringList keyLines = {
        QCoreApplication::translate("Help", "矢印キー: カードと山札の上でカーソルを動かします。"),
        QCoreApplication::translate(
            "Help",
            "Space か Return: カーソルのカードを選びます。2 枚選ぶと組になります。山札の上では"
            " 1 行配ります。"),
    };
    // The letter keys have a table of their own; their lines go between the fixed ones for moving
    // and choosing and those for Escape and F10.
    for (const ui::LetterHelp& letters : ui::kLetterHelp)
        keyLines << Translated(letters.line);
    keyLines << QCoreApplication::translate("Help", "Escape: 選んだカードの選択を解除します。");
    keyLines << QCoreApplication::translate("Help", "F10: メニューバーを開きます。");
    html += List(keyLines);
    html += Paragraph(QCoreApplication::translate(
        "Help", "スクリーンリーダー（Orca など）は、カードの名前と場所を読み上げ、手を"
                "打つたびに何が起きたかを伝えます。"));

    html += Heading(QCoreApplication::translate("Help", "ゲーム番号"));
    html += Paragraph(
        QCoreApplication::translate("Help", "どのゲームにも %1 から %2 までの番号があります。")
            .arg(game::kFirstDealNumber)
            .arg(game::kLastDealNumber));
    html += Paragraph(QCoreApplication::translate(
        "Help", "「番号を指定して配る...」で番号を入れると、そのゲームが配られます。同じ"
                "ゲームをもう一度遊んだり、番号を教えて人と同じゲームを遊んだりできます。"));

    html += Heading(QCoreApplication::translate("Help", "成績"));
    html += Paragraph(QCoreApplication::translate(
        "Help", "「成績を見る...」では、遊んだゲームと勝ったゲームの数、勝率、連勝と"
                "連敗、勝てたはずの負けを、タモレとモンテカルロそれぞれについて見られます。"));

    html += Heading(QCoreApplication::translate("Help", "ゲームの保存"));
    html += Paragraph(QCoreApplication::translate(
        "Help", "遊んでいる途中のゲームは、ウィンドウを閉じても（プログラムが止められても）"
                "保存され、次に起動したときに戻ってきます。成績も保存されます。"));
    html += Paragraph(QCoreApplication::translate(
        "Help", "保存するフォルダーは「このゲームについて」に表示されます。"));
    return html;
}

} // namespace

// The text and the pictures are made once, here, in the language and for the pixel ratio in force
// at this moment.
HowToPlayWindow::HowToPlayWindow(QWidget* parent)
    : QDialog(parent), browser_(new QTextBrowser(this)) {
    setWindowTitle(QCoreApplication::translate("Help", "遊び方"));
    auto* layout = new QVBoxLayout(this);

    browser_->setObjectName(QStringLiteral("HowToPlay"));
    // This reads the title back, so it has to come after setWindowTitle; before it the name would
    // be empty.
    browser_->setAccessibleName(windowTitle());
    // A caret the arrow keys move, so the text reads line by line with a screen reader.
    browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // The pictures exist at two scales only: a ratio of 1 takes scale 1, while 1.25, 2 and 3 all
    // take scale 2, so that a fractional ratio shrinks a larger picture and does not stretch a
    // small one.
    const int scale = devicePixelRatioF() > 1 ? 2 : 1;
    // The pictures go into the document before the text that refers to them is laid out.
    auto* document = new QTextDocument(browser_);
    // The argument is worked out before the call, which puts the pictures in ahead of the text.
    // The browser is the document's parent and deletes it.
    document->setHtml(HowToPlayHtml(*document, scale));
    browser_->setDocument(document);
    layout->addWidget(browser_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QCoreApplication::translate("Help", "閉じる"),
                                            QDialogButtonBox::RejectRole);
    // A button in a dialog is auto-default unless told otherwise, and Return pressed while reading
    // would then close the window.
    close->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    resize(560, 480);
}

std::optional<QPoint> PlaceBeside(const QRect& window, const QSize& size, const QRect& room) {
    // QRect's bottom() is the last row inside, hence the + 1. In a room of rows 0 to 1079, a
    // window 480 high may start no lower than 600, so a top of 700 becomes 600. For a height of
    // 1200 the limit would be -120; the max raises it to the room's top, because std::clamp needs
    // its upper bound not to be below its lower one.
    const int top = std::clamp(window.top(), room.top(),
                               std::max(room.top(), room.bottom() + 1 - size.height()));
    // Both edges are inclusive, so their difference is the free width. With the room ending at
    // 1919 and the window at 1299, 620 columns are free: a width of 560 fits and starts at 1300.
    if (room.right() - window.right() >= size.width())
        return QPoint(window.right() + 1, top);
    // With the window starting at 600 in a room from 0, a width of 560 is put at 40 and ends at
    // 599, just short of the window.
    if (window.left() - room.left() >= size.width())
        return QPoint(window.left() - size.width(), top);
    return std::nullopt;
}

void HowToPlayWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Done at each showing, so the arrow keys move in the text at once, even if the button had the
    // focus when the window was last closed.
    browser_->setFocus();
}

void ShowAbout(QWidget* parent, const QString& stateDirectory) {
    const QString name = Translated(ui::kApplicationTitle);
    // The licence's own words, with the program's name as the player reads it.
    const QString copyright =
        QCoreApplication::translate("Help", "Copyright (c) 2026 The タモレ for Linux developers");
    // Each entry becomes one paragraph of HTML. The folder's path is escaped because a folder's
    // name may hold an ampersand or an angle bracket, which would otherwise be read as markup.
    const QStringList lines = {
        QStringLiteral("<b>%1</b>")
            .arg(QCoreApplication::translate("Help", "%1 バージョン %2")
                     .arg(name, QString::fromUtf8(ui::kVersion))),
        QCoreApplication::translate("Help",
                                    "一人で遊ぶトランプのゲーム、タモレとモンテカルロです。"),
        QCoreApplication::translate("Help", "MIT ライセンスで配布しています。") +
            QStringLiteral("<br>") + copyright,
        QCoreApplication::translate("Help", "ゲームと成績の保存先: %1")
            .arg(stateDirectory.toHtmlEscaped()),
        Translated(ui::message::kCredit),
    };
    QString html;
    for (const QString& line : lines)
        html += Paragraph(line);

    QMessageBox box(parent);
    box.setWindowTitle(QCoreApplication::translate("Help", "このゲームについて"));
    box.setIconPixmap(QGuiApplication::windowIcon().pixmap(64, 64));
    // Set outright, so that Qt does not have to guess from the text whether it is HTML.
    box.setTextFormat(Qt::RichText);
    box.setText(html);
    // The folder can be copied from the box.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setStandardButtons(QMessageBox::Ok);
    // The title is measured here, so it must be set by now.
    MakeRoomForTitle(box);
    box.exec();
}

} // namespace shell
