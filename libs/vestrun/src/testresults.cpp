#include "functest/testresults.h"

#include "functest/testresultsbuilder.h"
#include "functest/vestrunlogging.h"
#include "xmltext.h"

#include <QDir>
#include <QDomNamedNodeMap>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <algorithm>

namespace functest {

namespace {

const QString FolderName = QStringLiteral("xmlGenerated");
constexpr int Indentation = 4;

// A name that stays a file inside the results folder: a NUL would cut the name short and write
// another file.
bool isPlainFileName(const QString& name) {
    const bool control = std::any_of(name.cbegin(), name.cend(),
                                     [](QChar ch) { return ch.category() == QChar::Other_Control; });
    return !name.isEmpty() && !control && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String(".."));
}

// The node and its children. Qt's DOM keeps attributes in a hash, whose order changes from run to
// run; written in the order of their names, the same document gives the same bytes.
void writeNode(QXmlStreamWriter& writer, const QDomNode& node) {
    if (node.isProcessingInstruction()) {
        const QDomProcessingInstruction instruction = node.toProcessingInstruction();
        writer.writeProcessingInstruction(instruction.target(), instruction.data());
        return;
    }
    if (node.isText()) {
        // A parser turns a carriage return written as it is into a line feed.
        const QStringList parts = node.nodeValue().split(u'\r');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                writer.writeEntityReference(QStringLiteral("#xd"));
            writer.writeCharacters(parts.at(i));
        }
        return;
    }
    if (!node.isElement())
        return;
    writer.writeStartElement(node.nodeName());
    const QDomNamedNodeMap attributes = node.attributes();
    QStringList names;
    for (int i = 0; i < attributes.count(); ++i)
        names.append(attributes.item(i).nodeName());
    names.sort();
    for (const QString& name : std::as_const(names))
        writer.writeAttribute(name, attributes.namedItem(name).nodeValue());
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        writeNode(writer, child);
    writer.writeEndElement();
}

QByteArray serialized(const QDomDocument& document) {
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormattingIndent(Indentation);
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // The declaration opens the file; only what follows it goes on lines of its own.
        writer.setAutoFormatting(!node.isProcessingInstruction());
        writeNode(writer, node);
    }
    bytes.append('\n');
    return bytes;
}

void appendTextElement(QDomElement& parent, const QString& tagName, const QString& text) {
    QDomDocument document = parent.ownerDocument();
    QDomElement element = document.createElement(tagName);
    element.appendChild(document.createTextNode(xmlText(text)));
    parent.appendChild(element);
}

QDomElement nameElement(QDomDocument& document, const QString& tagName, const QString& name) {
    QDomElement element = document.createElement(tagName);
    element.setAttribute(QStringLiteral("name"), xmlText(name));
    return element;
}

} // namespace

TestResults::TestResults(const QString& projectName)
    : m_projectName(projectName) {
}

TestResultsBuilder TestResults::create(const QString& projectName) {
    return TestResultsBuilder(projectName);
}

void TestResults::addTestCases(const TestCase& testCase) {
    m_testCases.append(testCase);
}

bool TestResults::writeXML(const QString& name) {
    if (!isPlainFileName(name)) {
        qCWarning(vestrunLog) << "Refusing the results file name" << name;
        return false;
    }
    const QString folder = QDir::currentPath() + QLatin1Char('/') + FolderName;
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        qCWarning(vestrunLog) << "Cannot create the folder" << folder;
        return false;
    }
    QSaveFile file(folder + QLatin1Char('/') + name + QStringLiteral(".xml"));
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(vestrunLog) << "Already opened or there is another issue";
        return false;
    }
    buildDocument();
    const QByteArray bytes = serialized(m_document);
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        qCWarning(vestrunLog) << "Cannot write" << file.fileName() << ":" << file.errorString();
        return false;
    }
    return true;
}

// A new document each time: a second write, or one from a copy sharing the old document,
// must not add a second declaration and root.
void TestResults::buildDocument() {
    m_document = QDomDocument();
    m_document.appendChild(m_document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement root = m_document.createElement(QStringLiteral("results"));
    m_document.appendChild(root);

    QDomElement project = nameElement(m_document, QStringLiteral("testproject"), m_projectName);
    project.setAttribute(QStringLiteral("prefix"), xmlText(m_projectName.section(QLatin1Char(' '), 0, 0)));
    root.appendChild(project);
    root.appendChild(nameElement(m_document, QStringLiteral("testplan"), m_plan));
    root.appendChild(nameElement(m_document, QStringLiteral("build"), m_build));
    root.appendChild(nameElement(m_document, QStringLiteral("platform"), m_platform));
    for (const TestCase& testCase : std::as_const(m_testCases)) {
        QDomElement element = m_document.createElement(QStringLiteral("testcase"));
        element.setAttribute(QStringLiteral("external_id"), xmlText(testCase.id()));
        writeTestCase(element, testCase);
        root.appendChild(element);
    }
}

void TestResults::writeTestCase(QDomElement& element, const TestCase& testCase) const {
    appendTextElement(element, QStringLiteral("result"), testCase.result());
    appendTextElement(element, QStringLiteral("notes"), testCase.notes());
    appendTextElement(element, QStringLiteral("tester"), testCase.tester());
    appendTextElement(element, QStringLiteral("timestamp"),
                      testCase.timestamp().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    appendTextElement(element, QStringLiteral("bug_id"), testCase.bugId());
    QDomElement steps = element.ownerDocument().createElement(QStringLiteral("steps"));
    for (const Step& step : testCase.steps()) {
        QDomElement stepElement = element.ownerDocument().createElement(QStringLiteral("step"));
        writeStep(stepElement, step);
        steps.appendChild(stepElement);
    }
    element.appendChild(steps);
}

void TestResults::writeStep(QDomElement& element, const Step& step) const {
    appendTextElement(element, QStringLiteral("step_number"), step.number());
    appendTextElement(element, QStringLiteral("result"), step.resultString());
    appendTextElement(element, QStringLiteral("notes"), step.notes());
}

} // namespace functest
