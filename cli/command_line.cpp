/*
 * Turns the program's arguments into a filled CommandLine or one error text, and builds the help
 * page from the same option tables. ParseCommandLine runs in stages: hyphen-led sequences are
 * hidden, Qt's parser splits the arguments, and repeats, clashing modes and misplaced options are
 * refused before values are read. Later stages lean on earlier ones, for example by taking a
 * positional argument without counting again. The first failure ends the work with its message in
 * the shared error string, and the half-filled line is dropped. The static tables hold pointers to
 * the same OptionSpec objects, so an option is recognised by its address.
 */
#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "editing/refresh_steps.h"
#include "exchange/formats.h"
#include "files/gph_file.h"
#include "graph/de_bruijn.h"
#include "graph/exercises.h"
#include "wording/command_line_errors.h"
#include "wording/material_text.h"

namespace grafokhod {

namespace {

using Mode = CommandLine::Mode;

// Qt's own options, which the application object takes off the command line.
const char* const kQtValueOptions[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",  "display", "style", "stylesheet",
    "qwindowgeometry", "qwindowtitle",       "qwindowicon",   "session", "name",    "visual"};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The program's options: names, the value's name (none for a flag) and the help line.
struct OptionSpec {
    // The last name is the long one: dashed() prints it and lookups in the parser use it, so a
    // short alias has to come before it.
    QStringList names;
    // UTF-8 text shown in the help. Whether it is null also decides if the parser expects a value
    // after the option, so it is more than a label.
    const char* value;
    // A std::string rather than a literal because some lines are assembled with the suffix lists
    // of the supported formats.
    std::string help;
};

const OptionSpec kHelp{{QStringLiteral("h"), QStringLiteral("help")}, nullptr, "Показать эту справку и выйти."};
const OptionSpec kVersion{{QStringLiteral("v"), QStringLiteral("version")}, nullptr, "Показать номер версии и выйти."};
const OptionSpec kScript{
    {QStringLiteral("script")}, "ФАЙЛ", "Проиграть сценарий ФАЙЛ в окне программы («-» — стандартный ввод)."};
const OptionSpec kCycle{{QStringLiteral("cycle")},
                        "ФАЙЛ",
                        "Напечатать последовательность вершин, которую «Найти эйлеров цикл» выводит для графа ФАЙЛ."};
const OptionSpec kTrace{
    {QStringLiteral("trace")}, "ФАЙЛ", "То же по шагам: проход, событие, ребро, текущая вершина, стек и результат."};
const OptionSpec kFleury{{QStringLiteral("fleury")},
                         "ФАЙЛ",
                         "Пройти рёбра графа ФАЙЛ алгоритмом Флёри: по шагу в строке (ребро, откуда, куда, мост ли), "
                         "затем последовательность вершин."};
const OptionSpec kRender{{QStringLiteral("render")}, "ФАЙЛ", "Записать рисунок графа ФАЙЛ в PNG-файл ВЫХОД.png."};
const OptionSpec kExplain{{QStringLiteral("explain")},
                          nullptr,
                          "Разобрать графы: степени, компоненты, есть ли эйлеров цикл или путь и почему."};
const OptionSpec kCheck{{QStringLiteral("check")},
                        "ФАЙЛ",
                        "Проверить последовательности вершин (аргументы или строки стандартного ввода) на графе ФАЙЛ."};
const OptionSpec kExport{{QStringLiteral("export")},
                         "ФАЙЛ",
                         "Записать граф ФАЙЛ в ВЫХОД; формат по расширению: " + SuffixList(kExportFormats) + "."};
const OptionSpec kImport{{QStringLiteral("import")},
                         "ВХОД",
                         "Прочитать граф из ВХОД (" + SuffixList(kImportFormats) +
                             ") и записать его в файл графа ВЫХОД.gph; имена вершин — в ВЫХОД.names.csv."};
const OptionSpec kGenerate{{QStringLiteral("generate")},
                           "ЧИСЛО",
                           "Создать ЧИСЛО упражнений с рисунками и ответами (answers.csv) в папке --out."};
const OptionSpec kJson{{QStringLiteral("json")}, nullptr, "С --explain и --check: по объекту JSON в строке."};
const OptionSpec kRotation{
    {QStringLiteral("rotation")}, "R", "С --render и --export: положение ползунка, 0..628 (по умолчанию 0)."};
// One option shared by two modes: --generate refuses to run without it, while --de-bruijn leaves
// the output empty when it is not given.
const OptionSpec kOut{{QStringLiteral("out")},
                      "ПАПКА",
                      "С --generate: папка для упражнений; с --de-bruijn: файл .dot или .gv для графа де Брёйна."};
const OptionSpec kDeBruijn{{QStringLiteral("de-bruijn")},
                           "K",
                           "Напечатать последовательность де Брёйна для K символов (цифр 0..K−1) и слов длины N: "
                           "эйлеров цикл графа де Брёйна (в нём K^(N−1) вершин, не больше 99)."};
const OptionSpec kSeed{
    {QStringLiteral("seed")}, "S", "С --generate: начальное число (0..4294967295); одно и то же даёт те же файлы."};
const OptionSpec kVertices{
    {QStringLiteral("vertices")}, "A-B", "С --generate: число вершин от A до B (3..99; по умолчанию 5-8)."};
const OptionSpec kVerdict{
    {QStringLiteral("verdict")}, "ВИД", "С --generate: cycle, path, none или mixed (по умолчанию mixed)."};

const OptionSpec kVariants{{QStringLiteral("variants")},
                           "K",
                           "С --generate: K разных вариантов (1..99) в папках 01..K, ответы всех в одном answers.csv."};
const OptionSpec kPdf{{QStringLiteral("pdf")},
                      nullptr,
                      "С --generate: ещё листы заданий worksheet.pdf (вариант на странице) и ответы key.pdf."};
const OptionSpec kTitle{{QStringLiteral("title")},
                        "ТЕКСТ",
                        "С --generate: заголовок листов заданий и тема банка вопросов (по умолчанию «Эйлеровы циклы и "
                        "пути»)."};
const OptionSpec kMoodle{{QStringLiteral("moodle")},
                         nullptr,
                         "С --generate: ещё банк вопросов quiz.xml для Moodle (категория на задание, вариант в ней)."};
const OptionSpec kUndirected{{QStringLiteral("undirected")},
                             nullptr,
                             "С --import, --explain, --check, --export и --fleury: ориентированный граф читается без "
                             "направлений рёбер."};
const OptionSpec kDirected{{QStringLiteral("directed")},
                           nullptr,
                           "С --explain, --check и --export: каждое ребро читается как стрелка из первой вершины во "
                           "вторую (в матрице CSV — из вершины строки в вершину столбца, матрица может быть "
                           "несимметричной). С --generate: упражнения на ориентированных графах (файлы .dot)."};
const OptionSpec kSubdivide{{QStringLiteral("subdivide")},
                            nullptr,
                            "С --import: каждое повторное ребро u–v проводится через новую вершину (u–x–v), повторная "
                            "петля у u — через две (u–x–y–u)."};

// Drives registration with the parser, the check for repeats, the test for option names standing
// where a file belongs, and the help, which lists the options in this order. An option left out of
// it would be reported as unknown.
const OptionSpec* const kAllOptions[] = {
    &kHelp,    &kVersion,    &kScript,   &kCycle,     &kTrace,    &kFleury,   &kRender, &kExplain, &kCheck,
    &kExport,  &kImport,     &kGenerate, &kDeBruijn,  &kJson,     &kRotation, &kOut,    &kSeed,    &kVertices,
    &kVerdict, &kUndirected, &kDirected, &kSubdivide, &kVariants, &kPdf,      &kMoodle, &kTitle};

// A mode: its option, the options that may go with it and its positional arguments.
struct ModeSpec {
    const OptionSpec* option;
    Mode mode;
    // Compared by address with the entries of kModeExtras, so these must point at the constants
    // above and not at copies with equal names.
    std::vector<const OptionSpec*> extras;
    // Where this is 1, later code takes the first positional argument without checking that it
    // exists; lowering it would break those reads.
    int minPositional;
    int maxPositional;  // -1: any number
    // Used just in the message about too few arguments, hence empty for the modes whose minimum is
    // 0.
    const char* positionalName;
};

// The order matters when two modes are given: the one listed earlier is named first in the error,
// whatever their order on the command line. --check has a minimum of 0 since its sequences may
// come from standard input instead.
const ModeSpec kModes[] = {
    {&kScript, Mode::Script, {}, 0, 0, ""},
    {&kCycle, Mode::Cycle, {}, 0, 0, ""},
    {&kTrace, Mode::Trace, {}, 0, 0, ""},
    {&kFleury, Mode::Fleury, {&kUndirected}, 0, 0, ""},
    {&kRender, Mode::Render, {&kRotation}, 1, 1, "ВЫХОД.png"},
    {&kExplain, Mode::Explain, {&kJson, &kUndirected, &kDirected}, 1, -1, "ФАЙЛ"},
    {&kCheck, Mode::Check, {&kJson, &kUndirected, &kDirected}, 0, -1, ""},
    {&kExport, Mode::Export, {&kRotation, &kUndirected, &kDirected}, 1, 1, "ВЫХОД"},
    {&kImport, Mode::Import, {&kUndirected, &kSubdivide}, 1, 1, "ВЫХОД.gph"},
    {&kGenerate,
     Mode::Generate,
     {&kOut, &kSeed, &kVertices, &kVerdict, &kVariants, &kPdf, &kMoodle, &kTitle, &kDirected},
     0,
     0,
     ""},
    {&kDeBruijn, Mode::DeBruijn, {&kOut}, 1, 1, "N"},
};

// The options that go with some mode only. --title goes with --generate, but
// without a form it stays Qt's own (the window's title on X11), so no form
// refuses it.
const OptionSpec* const kModeExtras[] = {&kJson,       &kRotation, &kOut,       &kSeed,     &kVertices, &kVerdict,
                                         &kUndirected, &kDirected, &kSubdivide, &kVariants, &kPdf,      &kMoodle};

// The description is left empty because HelpText prints the help from the specs, not through Qt's
// parser.
QCommandLineOption qtOption(const OptionSpec& spec)
{
    return spec.value ? QCommandLineOption(spec.names, QString(), QString::fromUtf8(spec.value))
                      : QCommandLineOption(spec.names);
}

// A decimal number with digits only, within lowest..highest.
std::optional<long long> decimal(const QString& text, long long lowest, long long highest)
{
    // Ten characters are enough for 4294967295, the largest seed, and can't overflow a long long.
    // Leading zeros count towards the ten: 007 is read as 7, but eleven characters are refused
    // whatever their value.
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    // Checked by hand because toLongLong would also take a sign; here both -5 and +5 are refused.
    for (const QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
    const long long value = text.toLongLong();
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// The long form whichever alias was typed: {h, help} gives --help.
std::string dashed(const OptionSpec& spec)
{
    return "--" + spec.names.constLast().toStdString();
}

// The value of a numeric option: within lowest..highest, or error set.
std::optional<long long> numberOption(const QCommandLineParser& parser, const OptionSpec& spec, const char* what,
                                      long long lowest, long long highest, QString& error)
{
    // The parser returns the last value given for an option; repeats were refused earlier, so it
    // is the sole one.
    const QString text = parser.value(spec.names.constLast());
    const auto value = decimal(text, lowest, highest);
    // error is written just on failure, so a caller can hand over the same string for several
    // options and return at the first empty result.
    if (!value)
        error = QString::fromStdString(NotNumberText(what, text.toStdString(), lowest, highest));
    return value;
}

// The title, its blanks run together, into line; false with error said
// when it shows nothing (blank, or only characters that print as nothing,
// such as a zero-width space), holds a control character or a
// non-character (the question bank's XML cannot hold them), or is longer
// than kLongestTitle characters.
bool readTitle(const QString& given, CommandLine& line, QString& error)
{
    // Tabs and line breaks count as blanks here and become single spaces, so they don't reach the
    // control character test below: a tab between two words is accepted, while U+0001 stays and is
    // refused.
    line.title = given.simplified();
    // Whole code points instead of UTF-16 units, so a character outside the basic plane is
    // classified correctly and counts once towards the length limit.
    const QList<uint> characters = line.title.toUcs4();
    const auto shows = [](uint c) { return !QChar::isSpace(c) && QChar::category(c) != QChar::Other_Format; };
    // none_of is true for an empty list, so an empty title is refused by the same test as one made
    // up of invisible format characters.
    if (std::none_of(characters.begin(), characters.end(), shows)) {
        error = QStringLiteral("--title требует непустой текст");
        return false;
    }
    for (const uint c : characters)
        if (QChar::category(c) == QChar::Other_Control || QChar::isNonCharacter(c) || QChar::isSurrogate(c)) {
            error = QString::fromStdString(TitleControlText(c));
            return false;
        }
    if (characters.size() > kLongestTitle) {
        error = QString::fromStdString(TitleTooLongText(characters.size(), kLongestTitle));
        return false;
    }
    return true;
}

// --vertices A-B (or A alone) into line; false with error set when it is bad.
bool readVertexRange(const QString& text, CommandLine& line, QString& error)
{
    // 5-8 gives two parts and 7 gives one, which then serves as both ends. Three parts, as in
    // 3-4-5, leave both ends empty, and 5- fails because its second part is an empty string.
    const QStringList ends = text.split(QLatin1Char('-'));
    const auto low =
        ends.size() <= 2 ? decimal(ends.constFirst(), kExerciseVerticesMin, kExerciseVerticesMax) : std::nullopt;
    const auto high = ends.size() == 2 ? decimal(ends.constLast(), kExerciseVerticesMin, kExerciseVerticesMax) : low;
    // The order of the tests matters: both ends must hold a value before they are dereferenced.
    // Equal ends are allowed, 8-5 is not.
    if (!low || !high || *low > *high) {
        error =
            QString::fromStdString(NotVertexRangeText(text.toStdString(), kExerciseVerticesMin, kExerciseVerticesMax));
        return false;
    }
    // Written after both ends have passed, so without --vertices the line keeps the defaults it
    // was created with.
    line.minVertices = static_cast<int>(*low);
    line.maxVertices = static_cast<int>(*high);
    return true;
}

// The options of --generate into line; false with error set when one is bad.
bool readGenerateOptions(const QCommandLineParser& parser, CommandLine& line, QString& error)
{
    const auto count = numberOption(parser, kGenerate, "число упражнений", 1, 1000, error);
    if (!count)
        return false;
    line.count = static_cast<int>(*count);
    line.output = parser.value(QStringLiteral("out"));
    // The parser gives an empty string for an option that is not set, so a missing --out and an
    // empty one are caught together.
    if (line.output.isEmpty()) {
        error = QStringLiteral("--generate требует папку: --out ПАПКА");
        return false;
    }
    // The guard is needed because the value of an absent option is an empty string, which
    // numberOption would report as a bad number. Skipping it also leaves the line's own default in
    // place; the other optional numbers follow the same pattern.
    if (parser.isSet(QStringLiteral("seed"))) {
        const auto seed =
            numberOption(parser, kSeed, "начальное число", 0, std::numeric_limits<unsigned>::max(), error);
        if (!seed)
            return false;
        line.seed = static_cast<unsigned>(*seed);
    }
    if (parser.isSet(QStringLiteral("vertices")) &&
        !readVertexRange(parser.value(QStringLiteral("vertices")), line, error))
        return false;
    if (parser.isSet(QStringLiteral("variants"))) {
        const auto variants = numberOption(parser, kVariants, "число вариантов", 1, 99, error);
        if (!variants)
            return false;
        line.variants = static_cast<int>(*variants);
    }
    line.pdf = parser.isSet(QStringLiteral("pdf"));
    line.moodle = parser.isSet(QStringLiteral("moodle"));
    if (parser.isSet(QStringLiteral("title")) && !readTitle(parser.value(QStringLiteral("title")), line, error))
        return false;
    // The word is stored before it is compared with the list; that does no harm, since a false
    // result makes ParseCommandLine drop the whole line. The comparison is case-sensitive, so
    // Cycle is refused.
    if (parser.isSet(QStringLiteral("verdict"))) {
        line.verdict = parser.value(QStringLiteral("verdict"));
        if (!QStringList{QStringLiteral("cycle"), QStringLiteral("path"), QStringLiteral("none"),
                         QStringLiteral("mixed")}
                 .contains(line.verdict)) {
            error = QString::fromStdString(NotVerdictText(line.verdict.toStdString()));
            return false;
        }
    }
    return true;
}

// K and N of --de-bruijn K N and its --out into line; false with error set when one is bad.
bool readDeBruijnOptions(const QCommandLineParser& parser, CommandLine& line, QString& error)
{
    // K is the value of the mode option itself, while N is its positional argument, so the two are
    // read in different ways.
    const auto symbols = numberOption(parser, kDeBruijn, "число символов", 1, kDeBruijnMostSymbols, error);
    if (!symbols)
        return false;
    // constFirst needs a non-empty list; checkModeArguments has already insisted on exactly one
    // positional argument for this mode.
    const QString lengthText = parser.positionalArguments().constFirst();
    const auto length = decimal(lengthText, 2, kFileMatrixSide);
    if (!length) {
        error = QString::fromStdString(NotWordLengthText(lengthText.toStdString(), kFileMatrixSide));
        return false;
    }
    // Each number can be in range while the pair is too large, so the vertex count is tested
    // separately; a negative result means refusal. By the K^(N−1) of the help text, K = 3 and N =
    // 4 give 27 vertices, whereas K = 10 and N = 3 give 100, over the 99 stated there.
    if (DeBruijnVertices(static_cast<int>(*symbols), static_cast<int>(*length), kFileMatrixSide) < 0) {
        error = QString::fromStdString(DeBruijnTooLargeText(*symbols, *length, kFileMatrixSide));
        return false;
    }
    line.symbols = static_cast<int>(*symbols);
    line.length = static_cast<int>(*length);
    line.output = parser.value(QStringLiteral("out"));
    return true;
}

// Reads the options of the chosen mode into line; false with error set when one is bad.
bool readModeOptions(const QCommandLineParser& parser, CommandLine& line, QString& error)
{
    if (parser.isSet(QStringLiteral("rotation"))) {
        const auto value = numberOption(parser, kRotation, "положение ползунка", 0, kRotationMax, error);
        if (!value)
            return false;
        line.rotation = static_cast<int>(*value);
    }
    // The flags are copied without looking at the mode, because checkModeArguments has already
    // refused those that don't belong to it.
    line.json = parser.isSet(QStringLiteral("json"));
    line.undirected = parser.isSet(QStringLiteral("undirected"));
    line.directed = parser.isSet(QStringLiteral("directed"));
    // --explain, --check and --export accept either flag, so the mode table cannot rule out the
    // pair and it has to be refused here.
    if (line.undirected && line.directed) {
        error = QString::fromStdString(NotTogetherText("--directed", "--undirected"));
        return false;
    }
    line.subdivide = parser.isSet(QStringLiteral("subdivide"));
    if (line.mode == Mode::DeBruijn)
        return readDeBruijnOptions(parser, line, error);
    // The other modes have nothing more to read and succeed through the first operand; just
    // --generate goes on to its own options.
    return line.mode != Mode::Generate || readGenerateOptions(parser, line, error);
}

// The error for an argument Qt's parser refused.
QString parseError(const QCommandLineParser& parser)
{
    // An unknown name is reported in preference to a missing value when the parser has noted both.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QString::fromStdString(UnknownOptionText(unknown.constFirst().toStdString()));
    // The parser's own text ("Missing value after '--cycle'.") names the option.
    const QRegularExpressionMatch quoted = QRegularExpression(QStringLiteral("'([^']*)'")).match(parser.errorText());
    // The quoted part of the parser's message is the option name, --cycle in the example. If the
    // message has no quoted part, its whole text is passed on, so the error is still not empty.
    return QString::fromStdString(
        MissingValueText((quoted.hasMatch() ? quoted.captured(1) : parser.errorText()).toStdString()));
}

// A parser that knows the program's options and Qt's own.
void addOptions(QCommandLineParser& parser)
{
    // Makes -platform mean --platform instead of a bundle of one-letter options. It also lets the
    // program's own options be written with one hyphen, which is why -check and -json are
    // recognised elsewhere in this code.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionSpec* spec : kAllOptions)
        parser.addOption(qtOption(*spec));
    // Registered so that Qt's options pass as known and their values are not mistaken for
    // positional arguments. The name title is missing from that table because kTitle already
    // registers it, and the parser does not take a name twice.
    for (const char* name : kQtValueOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtFlagOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
}

// An option of the program's given more than once: the later one would
// silently win, so it is refused.
bool refuseRepeatedOption(const QCommandLineParser& parser, QString& error)
{
    // optionNames lists an option once for each time it was given, under the name that was typed,
    // so the aliases are added up: -h --help counts as two for kHelp. Qt's own options are not in
    // kAllOptions and may repeat.
    const QStringList given = parser.optionNames();
    for (const OptionSpec* spec : kAllOptions) {
        qsizetype times = 0;
        for (const QString& name : spec->names)
            times += given.count(name);
        if (times > 1) {
            error = QString::fromStdString(GivenTwiceText(dashed(*spec)));
            return false;
        }
    }
    return true;
}

// The mode whose option is given; error set when two are. Null for none.
const ModeSpec* chosenMode(const QCommandLineParser& parser, QString& error)
{
    // A null result has two meanings, no mode or two modes, and the caller tells them apart by
    // whether error is empty.
    const ModeSpec* chosen = nullptr;
    for (const ModeSpec& spec : kModes) {
        if (!parser.isSet(spec.option->names.constLast()))
            continue;
        if (chosen) {
            error = QString::fromStdString(NotTogetherText(dashed(*chosen->option), dashed(*spec.option)));
            return nullptr;
        }
        chosen = &spec;
    }
    return chosen;
}

// Options that belong to a mode other than the chosen one are refused, and
// so is a count of positional arguments the mode does not take.
bool checkModeArguments(const QCommandLineParser& parser, const ModeSpec* chosen, QString& error)
{
    for (const OptionSpec* extra : kModeExtras) {
        // Without a mode nothing is allowed, so --json next to a plain file name is refused rather
        // than ignored.
        const bool allowed =
            chosen && std::find(chosen->extras.begin(), chosen->extras.end(), extra) != chosen->extras.end();
        if (parser.isSet(extra->names.constLast()) && !allowed) {
            error = QString::fromStdString(NotHereText(dashed(*extra)));
            return false;
        }
    }
    const QStringList positional = parser.positionalArguments();
    // With no mode the program opens its window, which takes at most one file and needs none.
    const int least = chosen ? chosen->minPositional : 0;
    const int most = chosen ? chosen->maxPositional : 1;
    // at(most) is the first surplus argument: with a limit of 1 and the arguments a b c, the
    // message names b. The test for a negative limit has to come first, as -1 stands for no limit.
    if (most >= 0 && positional.size() > most) {
        error = QString::fromStdString(ExtraArgumentText(positional.at(most).toStdString()));
        return false;
    }
    // chosen is not null here: without a mode least is 0, and no list is shorter than that.
    if (positional.size() < least) {
        error = QString::fromStdString(RequiresText(dashed(*chosen->option), chosen->positionalName));
        return false;
    }
    return true;
}

// Whether text is one of the program's own options ("--json", "-json").
bool namesAnOption(const QString& text)
{
    if (!text.startsWith(QLatin1Char('-')))
        return false;
    // Strips the hyphens and then anything from the equals sign on, so --json=1 is reduced to
    // json. A lone hyphen leaves an empty name, which matches no option, so it still passes as a
    // file argument.
    QString name = text.mid(text.startsWith(QStringLiteral("--")) ? 2 : 1);
    name = name.left(name.indexOf(QLatin1Char('=')) < 0 ? name.size() : name.indexOf(QLatin1Char('=')));
    for (const OptionSpec* spec : kAllOptions)
        if (spec->names.contains(name))
            return true;
    return false;
}

// The chosen mode's file and positional arguments into line.
bool readModeArguments(const QCommandLineParser& parser, const ModeSpec& chosen, CommandLine& line, QString& error)
{
    // Set before the rest because the choices below, and readModeOptions after this call, branch
    // on line.mode.
    line.mode = chosen.mode;
    const QStringList positional = parser.positionalArguments();
    // The mode's value names a file, but for --generate and --de-bruijn, whose values are numbers.
    const bool valueIsFile = chosen.option->value && line.mode != Mode::Generate && line.mode != Mode::DeBruijn;
    if (valueIsFile)
        line.file = parser.value(chosen.option->names.constLast());
    // These three modes have a minimum of one positional argument in kModes, which makes
    // constFirst valid.
    if (line.mode == Mode::Render || line.mode == Mode::Export || line.mode == Mode::Import)
        line.output = positional.constFirst();
    else if (line.mode == Mode::Explain)
        line.files = positional;
    else if (line.mode == Mode::Check)
        line.sequences = positional;
    // Reached with --cycle= or an empty quoted argument: the parser accepts an empty value, so it
    // is refused here.
    if (valueIsFile && line.file.isEmpty()) {
        error = QStringLiteral("не указано имя файла");
        return false;
    }
    // The parser takes whatever follows as the value, so in --check --json the word --json would
    // become the file name. A file really called that can still be given as ./--json.
    if (valueIsFile && namesAnOption(line.file)) {
        error = QString::fromStdString(OptionForFileText(dashed(*chosen.option), line.file.toStdString()));
        return false;
    }
    return true;
}

// A sequence given to --check may begin with a hyphen ("-1-2-3"); an option
// name never begins with anything but a letter or a second hyphen. Such
// arguments are hidden from the parser as numbered placeholders and put back
// among the positional arguments afterwards, in their places.
const QString kHiddenArgument = QStringLiteral("\x01grafokhod-argument-");

QStringList hideHyphenSequences(const QStringList& args, QStringList& hidden)
{
    // Hiding is limited to command lines that mention --check, since elsewhere an argument such as
    // -1 should reach the parser and be judged there.
    if (!args.contains(QStringLiteral("--check")) && !args.contains(QStringLiteral("-check")))
        return args;
    QStringList shown;
    for (const QString& arg : args) {
        // Two characters at least, and the second neither a letter nor a hyphen: -1-2-3 is hidden,
        // while -json, --json and a single hyphen go through unchanged.
        const bool sequence =
            arg.size() > 1 && arg.front() == QLatin1Char('-') && !arg.at(1).isLetter() && arg.at(1) != QLatin1Char('-');
        if (sequence) {
            // The number is the argument's index in hidden, taken before it is appended. The first
            // hidden argument thus ends in 0 and is found again at hidden[0], and the placeholder
            // does not begin with a hyphen, so the parser sees an ordinary word.
            shown << kHiddenArgument + QString::number(hidden.size());
            hidden << arg;
        } else {
            shown << arg;
        }
    }
    return shown;
}

// Values without the prefix are left alone. The digits after the prefix index hidden, and value()
// yields an empty string for an index past its end instead of failing.
void restoreHidden(QStringList& values, const QStringList& hidden)
{
    for (QString& value : values)
        if (value.startsWith(kHiddenArgument))
            value = hidden.value(value.mid(kHiddenArgument.size()).toInt());
}

}  // namespace

// args must begin with the program's name, as ProgramArguments delivers it, because Qt's parser
// skips the first entry. On failure the result is empty and error holds the message.
std::optional<CommandLine> ParseCommandLine(const QStringList& args, QString& error)
{
    QCommandLineParser parser;
    addOptions(parser);
    QStringList hidden;
    // parse() reports failure through its result, unlike process(), which would print a message
    // and end the program by itself.
    if (!parser.parse(hideHyphenSequences(args, hidden))) {
        error = parseError(parser);
        return std::nullopt;
    }
    if (!refuseRepeatedOption(parser, error))
        return std::nullopt;
    CommandLine line;
    // Help and version are answered before modes and arguments are examined, so --help --cycle
    // file shows the help even if the rest would be refused. When both are given, help wins.
    // Unknown options and repeats have already been refused by then.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        line.mode = parser.isSet(QStringLiteral("help")) ? Mode::Help : Mode::Version;
        return line;
    }
    // chosenMode signals two modes by a non-empty error, so text left in the caller's string would
    // be taken for a failure.
    error.clear();
    const ModeSpec* chosen = chosenMode(parser, error);
    if (!error.isEmpty() || !checkModeArguments(parser, chosen, error))
        return std::nullopt;
    if (!chosen) {
        // value(0) is an empty string when there is no argument, which leaves the window without a
        // file to open. The mode stays at the default of CommandLine.
        line.file = parser.positionalArguments().value(0);
        return line;
    }
    // The arguments come first because they set the mode, on which the choice of options to read
    // depends.
    if (!readModeArguments(parser, *chosen, line, error) || !readModeOptions(parser, line, error))
        return std::nullopt;
    // Whatever was hidden goes back where the parser put it.
    QStringList single = {line.file, line.output};
    // The file and the output go through a temporary list since restoreHidden works on lists. They
    // need it too: after --check, a file name such as -1.gph is hidden just like a sequence.
    restoreHidden(single, hidden);
    line.file = single[0];
    line.output = single[1];
    restoreHidden(line.files, hidden);
    restoreHidden(line.sequences, hidden);
    return line;
}

namespace {

// lead, then words up to 79 characters a line, later lines indented as far as lead.
QString wrapped(const QString& lead, const QString& words)
{
    QString text = lead;
    // Widths are counted in QString units, so a Cyrillic letter takes one column although it is
    // two bytes in UTF-8.
    qsizetype column = lead.size();
    bool lineStart = true;
    for (const QString& word : words.split(QLatin1Char(' '))) {
        // The 1 is the blank before the word: from column 70 a word of 8 ends at 79 and stays, one
        // of 9 would reach 80 and wraps. A word at the start of a line is placed without this
        // test, so one too long for any line overruns instead of leaving an empty line before it.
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

QStringList ProgramArguments(int argc, char** argv)
{
    QStringList args;
    // The bytes are decoded by the system's locale, and argv[0] is kept because ParseCommandLine
    // expects it.
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

EdgeDirections DirectionsOf(const CommandLine& line)
{
    // After a successful parse the two flags are not both set, so their order here decides
    // nothing. With neither, the file's own kind of edges is kept.
    return line.directed ? EdgeDirections::Arcs : line.undirected ? EdgeDirections::None : EdgeDirections::AsFileSays;
}

std::optional<CommandLine> ParseOrSay(const QStringList& args, std::ostream& err)
{
    QString error;
    std::optional<CommandLine> line = ParseCommandLine(args, error);
    // The program's name goes in front here, so the messages themselves are made without it.
    // Nothing is printed on success.
    if (!line)
        err << "grafokhod: " << error.toStdString() << std::endl;
    return line;
}

QString HelpText()
{
    // The usage lines are written by hand, unlike the option list below them: a new option shows
    // up in the list by itself, but its usage line has to be added here.
    QString text =
        QStringLiteral("Использование: grafokhod [ФАЙЛ]\n"
                       "  или:  grafokhod --cycle ФАЙЛ | --trace ФАЙЛ | --fleury ФАЙЛ\n"
                       "  или:  grafokhod --render ФАЙЛ ВЫХОД.png [--rotation R]\n"
                       "  или:  grafokhod --explain [--json] [--directed|--undirected] ФАЙЛ...\n"
                       "  или:  grafokhod --check ФАЙЛ [--json] [--directed|--undirected] [ПОСЛЕДОВАТЕЛЬНОСТЬ...]\n"
                       "  или:  grafokhod --export ФАЙЛ ВЫХОД [--rotation R] [--directed|--undirected]\n"
                       "  или:  grafokhod --import ВХОД ВЫХОД.gph [--undirected] [--subdivide]\n"
                       "  или:  grafokhod --generate ЧИСЛО --out ПАПКА [--seed S] [--vertices A-B] [--verdict ВИД]\n"
                       "                  [--variants K] [--pdf] [--moodle] [--title ТЕКСТ] [--directed]\n"
                       "  или:  grafokhod --de-bruijn K N [--out ФАЙЛ.dot]\n"
                       "  или:  grafokhod --script ФАЙЛ\n"
                       "Графоход: неориентированные графы и их эйлеровы циклы. Без параметров\n"
                       "открывает окно программы; с ФАЙЛОМ открывает в нём файл графа (.gph).\n"
                       "--explain, --check и --export разбирают и ориентированные графы (DOT\n"
                       "digraph, GraphML directed, любой файл с --directed) — по стрелкам.\n"
                       "С --generate --directed упражнения — ориентированные графы (файлы .dot):\n"
                       "ответы, примеры и рисунки по стрелкам, а в банке вопросов вместо нечётных\n"
                       "вершин — «В каких вершинах входит и выходит разное число рёбер?». Например,\n"
                       "grafokhod --generate 3 --directed --seed 2 --vertices 4-5 --out набор: в\n"
                       "01.dot эйлерова пути нет, в 02.dot он есть (из 4 в 3), в 03.dot есть цикл.\n"
                       "\n"
                       "Параметры:\n");
    for (const OptionSpec* spec : kAllOptions) {
        QString names;
        // One-letter names get one hyphen and longer ones two, joined by commas, as in -h, --help.
        for (const QString& name : spec->names)
            names += (names.isEmpty() ? QString() : QStringLiteral(", ")) +
                     (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        if (spec->value)
            names += QLatin1Char(' ') + QString::fromUtf8(spec->value);
        // Two blanks, the names padded to 20 and one more blank put the help text at column 23,
        // where wrapped() also indents the following lines. leftJustified does not cut longer
        // names; they would push their own text further right.
        text += wrapped(QStringLiteral("  ") + names.leftJustified(20) + QLatin1Char(' '),
                        QString::fromStdString(spec->help));
    }
    text += QStringLiteral("\n"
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
