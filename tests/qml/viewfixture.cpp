#include "viewfixture.h"

#include <QQuickItem>

#include "exportfiles.h"
#include "maincontroller.h"
#include "projectcontentcontroller.h"

MainController& ViewFixture::main()
{
    return MainController::instance();
}

QString ViewFixture::describe(const QQuickItem* item)
{
    QString name = item->objectName();
    if (name.isEmpty())
        name = item->property("text").toString();
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(item->metaObject()->className()), name);
}

void ViewFixture::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    harness->key(key, modifiers);
}

QQuickItem* ViewFixture::item(const QString& name) const
{
    return harness->findByName(name);
}

QString ViewFixture::textOf(const QString& name) const
{
    return ViewHarness::text(item(name));
}

bool ViewFixture::clickOn(const QString& name) const
{
    return harness->click(item(name));
}

bool ViewFixture::chooseIn(const QString& name, int row) const
{
    QQuickItem* box = item(name);
    if (!box || !harness->click(box) || row >= box->property("count").toInt())
        return false;
    QObject* list = box->property("popup").value<QObject*>();
    QMetaObject::invokeMethod(list, "close");
    // A long list lies over the buttons until it has faded.
    ViewHarness::waitFor([list] { return !list->property("visible").toBool(); });
    return QMetaObject::invokeMethod(box, "activated", Q_ARG(int, row));
}

bool ViewFixture::typeTime(const QString& name, const QString& digits) const
{
    QQuickItem* field = item(name);
    if (!field || !harness->click(field))
        return false;
    field->setProperty("cursorPosition", 0);
    return harness->typeText(field, digits);
}

bool ViewFixture::settled() const
{
    return ViewHarness::waitFor([this] { return !harness->evaluate(QStringLiteral("ViewLoader.stack.busy")).toBool(); });
}

bool ViewFixture::openView(const QString& kind, const QString& shown) const
{
    harness->evaluate(QStringLiteral("ViewLoader.stack.clear()"));
    harness->evaluate(QStringLiteral("ViewLoader.openView(View.%1, {}, true)").arg(kind));
    return ViewHarness::waitFor([this, shown] { return item(shown) != nullptr; }) && settled();
}

bool ViewFixture::saveAndReopen() const
{
    const QString path = folder.filePath(QStringLiteral("project.ot2"));
    ExportFiles::setSaveFileChooser([path](const QString&) { return path; });
    if (!main().saveCurrentProject(true))
        return false;
    harness->load(QStringLiteral("components/DefaultText.qml"));
    main().closeProject();
    return main().importOt2File(path) && main().openCurrentProject();
}

bool ViewFixture::chooseProgram(int program) const
{
    QQuickItem* button = nullptr;
    QQuickItem* list = nullptr;
    if (!ViewHarness::waitFor([&] {
            button = item(QStringLiteral("program_%1").arg(program));
            list = item(QStringLiteral("extraProgramChooser"));
            return button || list;
        }))
        return false;
    const bool chosen = button ? harness->click(button) : harness->choose(list, program - 1);
    return chosen && ViewHarness::waitFor([program] { return main().projectContent()->selectedProgram() == program; });
}

int ViewFixture::currentViewKind() const
{
    return harness->evaluate(QStringLiteral("ViewLoader.stack.currentItem ? ViewLoader.stack.currentItem.viewKind : -1"))
        .toInt();
}

bool ViewFixture::showsPage(int kind) const
{
    return ViewHarness::waitFor([this, kind] {
        return currentViewKind() == kind && !harness->evaluate(QStringLiteral("ViewLoader.stack.busy")).toBool();
    });
}
