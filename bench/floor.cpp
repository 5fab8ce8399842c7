// What the toolkit costs anyway: the same window in plain Qt code, with no form
// description and no component layer, ended at its first painted frame.

#include "firstframe.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdint>

namespace {

// Returns as decimal text how many ordered throws of n dice give the sum k, built from nothing on
// each call. With n up to 11, as here, the highest sum is 66, the last index of row, and even all
// 6^11 = 362,797,056 throws fit in 32 bits. For n = 2 and k = 7 the result is "6".
QString count(int n, int k)
{
    // Ordered throws of n dice with sum k, by adding one die at a time.
    std::int32_t row[67] = {1};
    // The single 1 in row[0] stands for the one way to throw no dice. Running each pass down to
    // sum 0 turns it into 0 after the first die; left at 1, it would add throws of fewer dice to
    // the later counts.
    for (int dice = 1; dice <= n; ++dice)
        for (int sum = 6 * dice; sum >= 0; --sum) {
            // Descending, so the sums below still hold the counts for one die fewer.
            std::int32_t total = 0;
            // The test on sum - face keeps the index from going below 0. For the second die and
            // sum 3 the faces 1, 2 and 3 add row[2] + row[1] + row[0] = 1 + 1 + 0 = 2 throws.
            for (int face = 1; face <= 6; ++face)
                total += sum - face >= 0 ? row[sum - face] : 0;
            row[sum] = total;
        }
    return QString::number(row[k]);
}

} // namespace

int main(int /*argc*/, char *argv[])
{
    // Set before the application object is made, as Qt reads the variable while it starts.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // QApplication keeps a reference to the count, so this variable has to outlive it. The value 1
    // shows Qt the program name alone.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QApplication::setQuitOnLastWindowClosed(true);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    // Its constructor installs the filter on the application object, so it comes after that
    // object, and before show() so that the first paint event is not missed.
    const FirstFrame firstFrame;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Kubolan"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    window.setFont(font);
    window.setGeometry(267, 117, 1142, 890);
    // The controls sit on a client area that scrolls where the window is smaller than they need.
    auto *clientArea = new QScrollArea(&window);
    clientArea->setFrameShape(QFrame::NoFrame);
    // The client area grows with the window but keeps its minimum size, below which scroll bars
    // appear.
    clientArea->setWidgetResizable(true);
    auto *client = new QWidget;
    // The far corner of the grid sets this size: 152 + 753 = 905 and 40 + 809 = 849.
    client->setMinimumSize(905, 849);
    clientArea->setWidget(client);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins({});
    layout->addWidget(clientArea);

    auto *label =
        new QLabel(QStringLiteral(" Anzahl der Kombinationsmöglichkeiten für die Kubolan k bei n Würfeln"), client);
    label->setGeometry(224, 16, 537, 20);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont labelFont = font;
    labelFont.setPixelSize(16);
    label->setFont(labelFont);
    QPalette labelPalette = label->palette();
    labelPalette.setColor(QPalette::Window, Qt::yellow);
    labelPalette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(labelPalette);
    // Without this the label would not fill itself with the yellow Window colour.
    label->setAutoFillBackground(true);

    auto *button = new QPushButton(QStringLiteral("Tabelle erzeugen"), client);
    button->setGeometry(24, 16, 105, 49);

    // One row for each sum from 1 to 66, and one column for the sum plus one for each of 1 to 11
    // dice.
    auto *grid = new QTableWidget(66, 12, client);
    grid->setGeometry(152, 40, 753, 809);
    grid->verticalHeader()->hide();
    // The minimum is lowered first, because a default section size below it would be raised to it.
    grid->verticalHeader()->setMinimumSectionSize(0);
    grid->verticalHeader()->setDefaultSectionSize(19);
    grid->horizontalHeader()->setDefaultSectionSize(61);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(false);
    QPalette headingPalette = grid->horizontalHeader()->palette();
    headingPalette.setColor(QPalette::Button, Qt::yellow);
    grid->horizontalHeader()->setPalette(headingPalette);
    QStringList headings{QStringLiteral(" Summe k")};
    for (int n = 1; n <= 11; ++n)
        headings << QStringLiteral(" %1 Würfel").arg(n);
    grid->setHorizontalHeaderLabels(headings);

    auto *close = new QPushButton(QStringLiteral("&Schließen"), client);
    close->setGeometry(32, 144, 89, 49);
    close->setIcon(QIcon(QStringLiteral(":/forms/glyphs/close.xpm")));
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);

    // Column n is filled just from sum n to 6n, so impossible sums stay blank: two dice fill the
    // rows for 2 to 12. That makes 341 counts beside the 66 sums. The grid owns its items and
    // deletes the one that a new item replaces.
    QObject::connect(button, &QPushButton::clicked, grid, [grid] {
        for (int k = 1; k <= 66; ++k)
            grid->setItem(k - 1, 0, new QTableWidgetItem(QString::number(k)));
        for (int n = 1; n <= 11; ++n)
            for (int k = n; k <= 6 * n; ++k)
                grid->setItem(k - 1, n, new QTableWidgetItem(count(n, k)));
    });

    window.show();
    return QApplication::exec();
}
