// Importing a colour card: the file question, refused files, replacing a
// card of the same name, and entries left out, all answered from a script.
#include <QTemporaryDir>
#include <QtTest>

#include "scheme/CardStore.h"
#include "scheme/qt/CardImport.h"
#include "support/FormFixture.h"

namespace {

const QByteArray kHarbour =
    "GIMP Palette\nName: Harbour Paints\nColumns: 3\n# made by hand\n"
    "  0  64 128 Deep Harbour (HB 104)\n248 246 244\tWhitewash\tHB 001\n";

// An Adobe swatch file with one RGB colour (0.2, 0.4, 0.6) named "Moss" and
// one HSB colour "Dusk", which cannot be converted.
QByteArray MossAndDusk() {
    QByteArray b("ASEF\0\1\0\0\0\0\0\2", 12);
    auto put = [&b](uint32_t v, int bytes) {
        for (int k = bytes - 1; k >= 0; --k) b.append(static_cast<char>(v >> (8 * k)));
    };
    auto colour = [&](const QString& name, const char* model, std::initializer_list<float> values) {
        put(1, 2);
        put(static_cast<uint32_t>(2 + 2 * (name.size() + 1) + 4 + 4 * values.size() + 2), 4);
        put(static_cast<uint32_t>(name.size() + 1), 2);
        for (QChar c : name) put(c.unicode(), 2);
        put(0, 2);
        b.append(model, 4);
        for (float v : values) put(std::bit_cast<uint32_t>(v), 4);
        put(2, 2);
    };
    colour(QStringLiteral("Moss"), "RGB ", {0.2f, 0.4f, 0.6f});
    colour(QStringLiteral("Dusk"), "HSB ", {0.1f, 0.2f, 0.3f});
    return b;
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const cards::ColorCard& card : cards::LoadCards(folder).cards)
        for (const cards::CardColor& c : card.colors) names.push_back(card.name + ": " + c.name + " " + c.code);
    return names;
}

} // namespace

class CardImportTest : public QObject {
    Q_OBJECT
private slots:
    // The file question, then a card kept under its own name in a folder
    // made for it; a card of the same name is replaced only after a yes.
    void aPaletteIsImportedIntoANewFolderAndReplacedAfterAYes() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/data/cards", file = dir.path() + "/harbour-2026.gpl";
        QVERIFY(PutFile(file, kHarbour));
        platform::ScriptedPlatform p;
        p.openChoices = {{false, file}};
        QCOMPARE(cards::ImportCard(p, nullptr, folder), std::optional<std::string>("Harbour Paints"));
        QCOMPARE(p.openRequests.value(0).title, QStringLiteral("Import Colour Card"));
        QVERIFY(p.openRequests.value(0).filter.startsWith("Colour cards (*.gpl *.ase)|*.gpl;*.ase|"));
        QCOMPARE(p.messages.size(), 0);
        QCOMPARE(FilesIn(folder), QStringList{"Harbour Paints.gpl"});
        QCOMPARE(Names(folder.toStdString()),
                 (std::vector<std::string>{"Harbour Paints: Deep Harbour HB 104", "Harbour Paints: Whitewash HB 001"}));
        p.openChoices = {{true, {}}};  // cancelled: nothing asked, nothing changed
        QCOMPARE(cards::ImportCard(p, nullptr, folder), std::nullopt);
        QCOMPARE(p.messages.size(), 0);

        QVERIFY(PutFile(file, "GIMP Palette\nName: Harbour Paints\n10 20 30 Slate (HB 900)\n"));
        p.answers = {platform::Answer::No, platform::Answer::Yes};
        QCOMPARE(cards::ImportCardFromFile(p, nullptr, file, folder), std::nullopt);
        QCOMPARE(Names(folder.toStdString()).size(), 2u);
        QCOMPARE(cards::ImportCardFromFile(p, nullptr, file, folder), std::optional<std::string>("Harbour Paints"));
        QCOMPARE(Names(folder.toStdString()), std::vector<std::string>{"Harbour Paints: Slate HB 900"});
        QCOMPARE(p.messages.size(), 2);
        for (const platform::Message& m : p.messages) {
            QCOMPARE(m.buttons, platform::Buttons::YesNo);
            QVERIFY2(m.text.contains("\u201CHarbour Paints\u201D") && m.text.contains("harbour-2026.gpl"), qPrintable(m.text));
        }
    }

    void refusedFilesImportNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cut inside the last line") << kHarbour.left(kHarbour.size() - 3);
        QTest::newRow("no such file") << QByteArray("-");
    }
    // Each is refused with one message naming the file and saying why (the
    // readers' own reasons are checked with them); the folder is not made.
    void refusedFilesImportNothing() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/cards", file = dir.path() + "/Offer.gpl";
        if (bytes != "-") QVERIFY(PutFile(file, bytes));
        platform::ScriptedPlatform p;
        QCOMPARE(cards::ImportCardFromFile(p, nullptr, file, folder), std::nullopt);
        QCOMPARE(p.messages.size(), 1);
        const platform::Message m = p.messages[0];
        QVERIFY2(m.text.startsWith("Offer.gpl was not imported.\n\n") && m.text.size() > 40, qPrintable(m.text));
        QCOMPARE(std::pair(m.title, m.icon), std::pair(QStringLiteral("Import Colour Card"), platform::Icon::Exclamation));
        QVERIFY(!QFileInfo::exists(folder));
    }

    // What could not be converted is named in one message; the rest is kept.
    void leftOutEntriesAreNamedInOneMessage() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/cards", file = dir.path() + "/Meadow.ase";
        QVERIFY(PutFile(file, MossAndDusk()));
        platform::ScriptedPlatform p;
        QCOMPARE(cards::ImportCardFromFile(p, nullptr, file, folder), std::optional<std::string>("Meadow"));
        QCOMPARE(Names(folder.toStdString()), std::vector<std::string>{"Meadow: Moss "});
        QCOMPARE(p.messages.size(), 1);
        QVERIFY2(p.messages[0].text.contains("with 1 colour.") && p.messages[0].text.contains("Dusk"),
                 qPrintable(p.messages[0].text));
    }

    // A cards folder that cannot be made (a file stands in its way), or none
    // at all: a clear message, and nothing else touched.
    void aFolderThatCannotBeMadeIsReported() {
        QTemporaryDir dir;
        const QString file = dir.path() + "/harbour.gpl", blocker = dir.path() + "/data";
        QVERIFY(PutFile(file, kHarbour) && PutFile(blocker, "not a folder"));
        platform::ScriptedPlatform p;
        QCOMPARE(cards::ImportCardFromFile(p, nullptr, file, blocker + "/cards"), std::nullopt);
        QCOMPARE(cards::ImportCardFromFile(p, nullptr, file, QString()), std::nullopt);
        QCOMPARE(p.messages.size(), 2);
        QVERIFY2(p.messages[0].text.contains("could not be kept in " + blocker + "/cards"), qPrintable(p.messages[0].text));
        QVERIFY(p.messages[1].text.contains("no folder for your own data"));
        QCOMPARE(ReadFile(blocker), QByteArray("not a folder"));
    }
};

QTEST_MAIN(CardImportTest)
#include "CardImport_test.moc"
