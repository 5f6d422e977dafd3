#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <vector>

#include "editing/layout.h"

namespace grafokhod {

namespace {

using Mode = CommandLine::Mode;

// Qt's own options, which the application object takes off the command line.
const char* const kQtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                                       "style", "stylesheet", "qwindowgeometry", "qwindowtitle", "qwindowicon",
                                       "session", "name", "title", "visual"};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The program's options: names, the value's name (none for a flag) and the help line.
struct OptionSpec {
    QStringList names;
    const char* value;
    const char* help;
};

const OptionSpec kHelp{{QStringLiteral("h"), QStringLiteral("help")}, nullptr, "Показать эту справку и выйти."};
const OptionSpec kVersion{{QStringLiteral("v"), QStringLiteral("version")}, nullptr, "Показать номер версии и выйти."};
const OptionSpec kScript{{QStringLiteral("script")}, "ФАЙЛ",
                         "Проиграть сценарий ФАЙЛ в окне программы («-» — стандартный ввод)."};
const OptionSpec kCycle{{QStringLiteral("cycle")}, "ФАЙЛ",
                        "Напечатать последовательность вершин, которую «Найти эйлеров цикл» выводит для графа ФАЙЛ."};
const OptionSpec kTrace{{QStringLiteral("trace")}, "ФАЙЛ", "То же по шагам: проход, событие, ребро, текущая вершина, стек и результат."};
const OptionSpec kRender{{QStringLiteral("render")}, "ФАЙЛ", "Записать рисунок графа ФАЙЛ в PNG-файл ВЫХОД.png."};
const OptionSpec kExplain{{QStringLiteral("explain")}, nullptr,
                          "Разобрать графы: степени, компоненты, есть ли эйлеров цикл или путь и почему."};
const OptionSpec kCheck{{QStringLiteral("check")}, "ФАЙЛ",
                        "Проверить последовательности вершин (аргументы или строки стандартного ввода) на графе ФАЙЛ."};
const OptionSpec kExport{{QStringLiteral("export")}, "ФАЙЛ",
                         "Записать граф ФАЙЛ в ВЫХОД; формат по расширению: .svg, .png, .dot, .graphml, .txt, .csv."};
const OptionSpec kImport{{QStringLiteral("import")}, "ВХОД",
                         "Прочитать граф из ВХОД (.txt, .csv, .graphml, .dot) и записать его в файл графа ВЫХОД.gph."};
const OptionSpec kGenerate{{QStringLiteral("generate")}, "ЧИСЛО",
                           "Создать ЧИСЛО упражнений с рисунками и ответами (answers.csv) в папке --out."};
const OptionSpec kJson{{QStringLiteral("json")}, nullptr, "С --explain и --check: по объекту JSON в строке."};
const OptionSpec kRotation{{QStringLiteral("rotation")}, "R",
                           "С --render и --export: положение ползунка, 0..628 (по умолчанию 0)."};
const OptionSpec kOut{{QStringLiteral("out")}, "ПАПКА", "С --generate: папка для упражнений."};
const OptionSpec kSeed{{QStringLiteral("seed")}, "S",
                       "С --generate: начальное число (0..4294967295); одно и то же даёт те же файлы."};
const OptionSpec kVertices{{QStringLiteral("vertices")}, "A-B",
                           "С --generate: число вершин от A до B (3..99; по умолчанию 5-8)."};
const OptionSpec kVerdict{{QStringLiteral("verdict")}, "ВИД",
                          "С --generate: cycle, path, none или mixed (по умолчанию mixed)."};

const OptionSpec* const kAllOptions[] = {&kHelp,   &kVersion, &kScript, &kCycle,    &kTrace,    &kRender,
                                         &kExplain, &kCheck,  &kExport, &kImport,   &kGenerate, &kJson,
                                         &kRotation, &kOut,   &kSeed,   &kVertices, &kVerdict};

// A mode: its option, the options that may go with it and its positional arguments.
struct ModeSpec {
    const OptionSpec* option;
    Mode mode;
    std::vector<const OptionSpec*> extras;
    int minPositional;
    int maxPositional;  // -1: any number
    const char* positionalName;
};

const ModeSpec kModes[] = {
    {&kScript, Mode::Script, {}, 0, 0, ""},
    {&kCycle, Mode::Cycle, {}, 0, 0, ""},
    {&kTrace, Mode::Trace, {}, 0, 0, ""},
    {&kRender, Mode::Render, {&kRotation}, 1, 1, "ВЫХОД.png"},
    {&kExplain, Mode::Explain, {&kJson}, 1, -1, "ФАЙЛ"},
    {&kCheck, Mode::Check, {&kJson}, 0, -1, ""},
    {&kExport, Mode::Export, {&kRotation}, 1, 1, "ВЫХОД"},
    {&kImport, Mode::Import, {}, 1, 1, "ВЫХОД.gph"},
    {&kGenerate, Mode::Generate, {&kOut, &kSeed, &kVertices, &kVerdict}, 0, 0, ""},
};

QCommandLineOption qtOption(const OptionSpec& spec)
{
    return spec.value ? QCommandLineOption(spec.names, QString(), QString::fromUtf8(spec.value))
                      : QCommandLineOption(spec.names);
}

// A decimal number with digits only, within lowest..highest.
std::optional<long long> decimal(const QString& text, long long lowest, long long highest)
{
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    for (const QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
    const long long value = text.toLongLong();
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

QString dashed(const OptionSpec& spec)
{
    return QStringLiteral("--") + spec.names.constLast();
}

// Reads the options of the chosen mode into line; false with error set when one is bad.
bool readModeOptions(const QCommandLineParser& parser, CommandLine& line, QString& error)
{
    if (parser.isSet(QStringLiteral("rotation"))) {
        const auto value = decimal(parser.value(QStringLiteral("rotation")), 0, kRotationMax);
        if (!value) {
            error = QStringLiteral("положение ползунка «%1» — не число от 0 до %2").arg(parser.value(QStringLiteral("rotation"))).arg(kRotationMax);
            return false;
        }
        line.rotation = static_cast<int>(*value);
    }
    line.json = parser.isSet(QStringLiteral("json"));
    if (line.mode != Mode::Generate)
        return true;

    const auto count = decimal(parser.value(QStringLiteral("generate")), 1, 1000);
    if (!count) {
        error = QStringLiteral("число упражнений «%1» — не число от 1 до 1000").arg(parser.value(QStringLiteral("generate")));
        return false;
    }
    line.count = static_cast<int>(*count);
    line.output = parser.value(QStringLiteral("out"));
    if (line.output.isEmpty()) {
        error = QStringLiteral("--generate требует папку: --out ПАПКА");
        return false;
    }
    if (parser.isSet(QStringLiteral("seed"))) {
        const auto seed = decimal(parser.value(QStringLiteral("seed")), 0, std::numeric_limits<unsigned>::max());
        if (!seed) {
            error = QStringLiteral("начальное число «%1» — не число от 0 до 4294967295").arg(parser.value(QStringLiteral("seed")));
            return false;
        }
        line.seed = static_cast<unsigned>(*seed);
    }
    if (parser.isSet(QStringLiteral("vertices"))) {
        const QString text = parser.value(QStringLiteral("vertices"));
        const QStringList ends = text.split(QLatin1Char('-'));
        const auto low = ends.size() <= 2 ? decimal(ends.constFirst(), 3, 99) : std::nullopt;
        const auto high = ends.size() == 2 ? decimal(ends.constLast(), 3, 99) : low;
        if (!low || !high || *low > *high) {
            error = QStringLiteral("число вершин «%1» — не промежуток A-B при 3 ≤ A ≤ B ≤ 99").arg(text);
            return false;
        }
        line.minVertices = static_cast<int>(*low);
        line.maxVertices = static_cast<int>(*high);
    }
    if (parser.isSet(QStringLiteral("verdict"))) {
        line.verdict = parser.value(QStringLiteral("verdict"));
        if (!QStringList{QStringLiteral("cycle"), QStringLiteral("path"), QStringLiteral("none"), QStringLiteral("mixed")}
                 .contains(line.verdict)) {
            error = QStringLiteral("вид «%1» — не cycle, path, none или mixed").arg(line.verdict);
            return false;
        }
    }
    return true;
}

// The error for an argument Qt's parser refused.
QString parseError(const QCommandLineParser& parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("неизвестный параметр «%1»").arg(unknown.constFirst());
    // The parser's own text ("Missing value after '--cycle'.") names the option.
    const QRegularExpressionMatch quoted = QRegularExpression(QStringLiteral("'([^']*)'")).match(parser.errorText());
    return QStringLiteral("у параметра «%1» нет значения").arg(quoted.hasMatch() ? quoted.captured(1) : parser.errorText());
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const QStringList& args, QString& error)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionSpec* spec : kAllOptions)
        parser.addOption(qtOption(*spec));
    for (const char* name : kQtValueOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtFlagOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    if (!parser.parse(args)) {
        error = parseError(parser);
        return std::nullopt;
    }

    CommandLine line;
    if (parser.isSet(QStringLiteral("help"))) {
        line.mode = Mode::Help;
        return line;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        line.mode = Mode::Version;
        return line;
    }

    const ModeSpec* chosen = nullptr;
    for (const ModeSpec& spec : kModes) {
        if (!parser.isSet(spec.option->names.constLast()))
            continue;
        if (chosen) {
            error = QStringLiteral("%1 и %2 не совместимы").arg(dashed(*chosen->option), dashed(*spec.option));
            return std::nullopt;
        }
        chosen = &spec;
    }
    // Options that belong to a mode other than the chosen one.
    for (const OptionSpec* extra : {&kJson, &kRotation, &kOut, &kSeed, &kVertices, &kVerdict}) {
        const bool allowed = chosen && std::find(chosen->extras.begin(), chosen->extras.end(), extra) != chosen->extras.end();
        if (parser.isSet(extra->names.constLast()) && !allowed) {
            error = QStringLiteral("%1 здесь не применяется").arg(dashed(*extra));
            return std::nullopt;
        }
    }

    const QStringList positional = parser.positionalArguments();
    const int least = chosen ? chosen->minPositional : 0;
    const int most = chosen ? chosen->maxPositional : 1;
    if (most >= 0 && positional.size() > most) {
        error = QStringLiteral("лишний аргумент «%1»").arg(positional.at(most));
        return std::nullopt;
    }
    if (positional.size() < least) {
        error = QStringLiteral("%1 требует %2").arg(dashed(*chosen->option), QString::fromUtf8(chosen->positionalName));
        return std::nullopt;
    }

    if (!chosen) {
        line.file = positional.value(0);
        return line;
    }
    line.mode = chosen->mode;
    // The mode's value names a file, but for --generate, whose value is the count.
    const bool valueIsFile = chosen->option->value && line.mode != Mode::Generate;
    if (valueIsFile)
        line.file = parser.value(chosen->option->names.constLast());
    switch (line.mode) {
    case Mode::Render:
    case Mode::Export:
    case Mode::Import:
        line.output = positional.constFirst();
        break;
    case Mode::Explain:
        line.files = positional;
        break;
    case Mode::Check:
        line.sequences = positional;
        break;
    default:
        break;
    }
    if (valueIsFile && line.file.isEmpty()) {
        error = QStringLiteral("не указано имя файла");
        return std::nullopt;
    }
    if (!readModeOptions(parser, line, error))
        return std::nullopt;
    return line;
}

namespace {

// lead, then words up to 79 characters a line, later lines indented as far as lead.
QString wrapped(const QString& lead, const QString& words)
{
    QString text = lead;
    qsizetype column = lead.size();
    bool lineStart = true;
    for (const QString& word : words.split(QLatin1Char(' '))) {
        if (!lineStart && column + 1 + word.size() > 79) {
            text += QLatin1Char('\n') + QString(lead.size(), QLatin1Char(' '));
            column = lead.size();
            lineStart = true;
        }
        if (!lineStart) {
            text += QLatin1Char(' ');
            ++column;
        }
        text += word;
        column += word.size();
        lineStart = false;
    }
    return text + QLatin1Char('\n');
}

}  // namespace

QString HelpText()
{
    QString text = QStringLiteral(
        "Использование: grafokhod [ФАЙЛ]\n"
        "  или:  grafokhod --cycle ФАЙЛ | --trace ФАЙЛ\n"
        "  или:  grafokhod --render ФАЙЛ ВЫХОД.png [--rotation R]\n"
        "  или:  grafokhod --explain [--json] ФАЙЛ...\n"
        "  или:  grafokhod --check ФАЙЛ [--json] [ПОСЛЕДОВАТЕЛЬНОСТЬ...]\n"
        "  или:  grafokhod --export ФАЙЛ ВЫХОД [--rotation R]\n"
        "  или:  grafokhod --import ВХОД ВЫХОД.gph\n"
        "  или:  grafokhod --generate ЧИСЛО --out ПАПКА [--seed S] [--vertices A-B] [--verdict ВИД]\n"
        "  или:  grafokhod --script ФАЙЛ\n"
        "Графоход: неориентированные графы и их эйлеровы циклы. Без параметров\n"
        "открывает окно программы; с ФАЙЛОМ открывает в нём файл графа (.gph).\n"
        "\n"
        "Параметры:\n");
    for (const OptionSpec* spec : kAllOptions) {
        QString names;
        for (const QString& name : spec->names)
            names += (names.isEmpty() ? QString() : QStringLiteral(", ")) +
                     (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        if (spec->value)
            names += QLatin1Char(' ') + QString::fromUtf8(spec->value);
        text += wrapped(QStringLiteral("  ") + names.leftJustified(20) + QLatin1Char(' '), QString::fromUtf8(spec->help));
    }
    text += QStringLiteral(
        "\n"
        "Принимаются и параметры самой Qt: -platform, -style, -display и другие.\n"
        "\n"
        "Последовательность вершин пишется числами через пробелы, запятые, дефисы,\n"
        "тире или стрелки: «1 2 3 1», «1-2-3-1», «1 → 2 → 3 → 1».\n"
        "\n"
        "Коды выхода: 0 — всё верно; 1 — граф не эйлеров или ответ неверен;\n"
        "2 — ошибка в командной строке, файле или данных.\n");
    return text;
}

}  // namespace grafokhod
