// The folder and file lists over a folder source whose answers the test hands out in the order
// it wants: an order that a real disk gives now and then, and that must not change what the
// lists show.

#include <QtTest>
#include <deque>
#include <functional>
#include <memory>

#include "tests/window_test_main.h"
#include "ui/vcl/FileCtrl.h"

namespace {

// Holds every answer until the test hands it out; an answer whose ticket is no longer current
// is dropped then, as the disk work drops it.
class HeldSource : public vcl::TFolderSource {
  public:
    // The files every folder holds.
    QStringList files;

    // Hands out the oldest answer held; false when none is.
    bool AnswerFirst() {
        if (held_.empty()) return false;
        const auto answer = std::move(held_.front());
        held_.pop_front();
        answer();
        return true;
    }
    // Hands out every answer, and those the answers asked for.
    void AnswerAll() {
        while (AnswerFirst()) {
        }
    }

    std::chrono::milliseconds Patience() const override { return std::chrono::seconds(5); }
    void ListFiles(QObject*, vcl::Ticket ticket, const QString&, const QString&,
                   Answer<Listing> done) override {
        held_.push_back([this, ticket, done] {
            paths::FolderEntries entries;
            for (const QString& name : files) entries.push_back({name, name});
            if (ticket.Current()) done(std::make_shared<const paths::FolderEntries>(entries));
        });
    }
    void ReadFolder(QObject*, vcl::Ticket ticket, const QString& folder, bool,
                    Answer<vcl::TFolderRead> done) override {
        held_.push_back([ticket, done, folder] {
            if (ticket.Current()) done({folder, true, {}});
        });
    }
    void FolderExists(QObject*, const QString&, Answer<bool> done) override {
        held_.push_back([done] { done(true); });
    }
    void Watch(QObject*, const QStringList&, std::function<void(const QString&)>) override {}
    QList<vcl::TDrive> Drives() override { return {{QStringLiteral("/"), QStringLiteral("/")}}; }
    void WineDrives(QObject*, Answer<QList<vcl::TDrive>>) override {}
    Qt::CaseSensitivity FileNameCase() const override { return Qt::CaseSensitive; }
    void LetGoOf(Listing) override {}

  private:
    std::deque<std::function<void()>> held_;
};

bool IgnoringCase(const QString& listed, const QString& asked) {
    return listed.compare(asked, Qt::CaseInsensitive) == 0;
}

QString Selected(const vcl::TFileListBox& list) {
    const int row = list.SelectedRow();
    return row >= 0 ? list.Item(row) : QString();
}

}  // namespace

class FileControlsTest : public QObject {
    Q_OBJECT

  private slots:
    // A record opened in the folder already on its way to the lists (the start folder): the
    // listing asked for before the choice may come first, and the folder list's own listing
    // after it; the record is selected, and stays so.
    void aListingOfTheFolderAskedForBeforeTheChoiceLeavesItToTheNext() {
        const auto source = std::make_shared<HeldSource>();
        source->files = {QStringLiteral("RECORD01.BIN"), QStringLiteral("RECORD05.BIN")};
        vcl::TDirectoryListBox folders(nullptr, source);
        vcl::TFileListBox files(nullptr, source);
        folders.FileList = &files;
        int clicks = 0;
        files.OnClick = [&clicks] { ++clicks; };
        const QString save = QDir::cleanPath(QDir::tempPath() + QStringLiteral("/save"));
        folders.SetDirectory(save);
        QVERIFY(source->AnswerFirst());  // the folder read: the file list's listing asked for
        files.ChooseWhenListed(save, QStringLiteral("RECORD05.BIN"));
        folders.SetDirectory(save);
        QVERIFY(source->AnswerFirst());  // the listing asked for before the choice
        source->AnswerAll();  // the folder read again, then its listing
        QCOMPARE(Selected(files), QStringLiteral("RECORD05.BIN"));
        QCOMPARE(clicks, 1);
    }

    // A name asked for in another letter case than the folder's is the folder's record, as the
    // rule given takes names; the very name is taken first.
    void theChoiceTakesTheNameByTheRuleGiven_data() {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("withRule");
        QTest::addColumn<QString>("selected");
        const QStringList one{QStringLiteral("RECORD01.BIN"), QStringLiteral("RECORD07.BIN")};
        QTest::newRow("another letter case") << one << U("record07.bin") << true << U("RECORD07.BIN");
        QTest::newRow("without a rule, only the very name")
            << one << U("record07.bin") << false << QString();
        QTest::newRow("the very name before another letter case")
            << QStringList{QStringLiteral("RECORD07.BIN"), QStringLiteral("record07.bin")}
            << U("record07.bin") << true << U("record07.bin");
        QTest::newRow("no such record") << one << U("RECORD09.BIN") << true << QString();
    }
    void theChoiceTakesTheNameByTheRuleGiven() {
        QFETCH(QStringList, listed);
        QFETCH(QString, asked);
        QFETCH(bool, withRule);
        QFETCH(QString, selected);
        const auto source = std::make_shared<HeldSource>();
        source->files = listed;
        vcl::TFileListBox files(nullptr, source);
        const QString save = QDir::cleanPath(QDir::tempPath() + QStringLiteral("/save"));
        files.ChooseWhenListed(save, asked, withRule ? IgnoringCase : vcl::TFileListBox::TSameName());
        files.SetDirectory(save);
        source->AnswerAll();
        QCOMPARE(Selected(files), selected);
    }

  private:
    static QString U(const char* text) { return QString::fromUtf8(text); }
};

POMU_WINDOW_TEST_MAIN(FileControlsTest)
#include "file_controls_test.moc"
