// Each notice is one whole sentence with its file and its reason in place.
#include "shell/files/NoticeText.h"

#include <QCoreApplication>
#include <QFile>

namespace shell {

namespace {

// The reasons the store gives in the program's own words; the system's and SQLite's come as
// they are.
[[maybe_unused]] constexpr const char* kStoreReasons[] = {
    QT_TRANSLATE_NOOP("Files", "通常のファイルではありません"),
    QT_TRANSLATE_NOOP("Files", "ファイルが大きすぎます"),
};

// Paths arrive as the bytes the system uses, so they are decoded as file names rather than taken
// for UTF-8.
QString Path(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString Reason(const store::Notice& notice) {
    // Held in a variable because both lookups below read its bytes through constData().
    const QByteArray reason = QByteArray::fromStdString(notice.reason);
    // A kept game's fault is worded by the saved game's reader; the others here.
    const QString saved = QCoreApplication::translate("SavedGame", reason.constData());
    // translate() hands back its source text when the context has no entry, so an unchanged result
    // means "not found here" and the Files context is tried. A reason in neither, such as a system
    // error, comes out as it was given.
    return saved != QString::fromUtf8(reason)
               ? saved
               : QCoreApplication::translate("Files", reason.constData());
}

} // namespace

QString NoticeText(const store::Notice& notice) {
    using Kind = store::Notice::Kind;
    switch (notice.kind) {
    case Kind::FolderRefused:
        return QCoreApplication::translate("Files",
                                           "%1 はこのユーザーだけのフォルダーではないので、"
                                           "ゲームも成績も保存しません。このまま遊べます。")
            .arg(Path(notice.path));
    // One wording serves both kinds; GameKeeper::CollectNotices drops repeats of CannotKeep before
    // they get here.
    case Kind::CannotOpen:
    case Kind::CannotKeep:
        // The two-argument arg() fills both places in one pass, so a "%2" inside a path is not
        // taken for the reason's place.
        return QCoreApplication::translate("Files",
                                           "ゲームを保存できません（%1: %2）。このまま遊べますが、"
                                           "閉じるとゲームは残りません。")
            .arg(Path(notice.path), Reason(notice));
    case Kind::AnotherKeeps:
        return QCoreApplication::translate("Files",
                                           "ほかのウィンドウがゲームを保存するようになりました。"
                                           "このウィンドウのゲームは、閉じると残りません。");
    case Kind::MovedAside:
        // Each sentence is filled before the two are joined, since both use %1. The path is the
        // name the old record is kept under.
        return QCoreApplication::translate("Files", "成績の記録を読めませんでした（%1）。")
                   .arg(Reason(notice)) +
               QStringLiteral("\n") +
               QCoreApplication::translate("Files", "元の記録のファイルは %1 として残しました。")
                   .arg(Path(notice.path));
    case Kind::KeptGameUnread:
        return QCoreApplication::translate(
                   "Files",
                   "保存されていたゲームを読めませんでした（%1）。新しいゲームを始めます。")
            .arg(Reason(notice));
    case Kind::CannotRecord:
        return QCoreApplication::translate("Files",
                                           "成績を保存できません（%1: %2）。このまま遊べますが、"
                                           "このゲームは成績に数えられません。")
            .arg(Path(notice.path), Reason(notice));
    case Kind::OldFileUnread:
        return QCoreApplication::translate("Files",
                                           "前の版のファイルを読めませんでした（%1: %2）。")
            .arg(Path(notice.path), Reason(notice));
    }
    // A kind without a case gives an empty text, and CollectNotices tells nothing when all its
    // words are empty.
    return {};
}

} // namespace shell
