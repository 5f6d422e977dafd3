#include "render/pdf_document.h"

#include <QHashSeed>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "model/errors.h"

namespace grafokhod {

namespace {

constexpr int kDotsPerInch = 600;
constexpr double kPageMarginMm = 15;

constexpr const char* kPdfNotWritten = "Не удалось создать PDF";
constexpr const char* kPdfNotRead = "Не удалось разобрать PDF";

constexpr std::size_t kXrefEntrySize = 20;  // "0000000015 00000 n \n"

// Moves back by cut every in-use offset above from in the cross-reference
// table at table ("xref", one section "0 N", N entries) and the "startxref"
// after it, which pointed at table + cut.
void moveOffsetsBack(std::string& pdf, std::size_t table, std::size_t from, std::size_t cut)
{
    std::size_t first = 0, count = 0;
    int header = 0;
    if (std::sscanf(pdf.c_str() + table, "xref %zu %zu %n", &first, &count, &header) != 2 || first != 0 ||
        count > (pdf.size() - table) / kXrefEntrySize)
        throw InOutError(kPdfNotRead, 0);
    const std::size_t entries = table + static_cast<std::size_t>(header);
    if (entries + count * kXrefEntrySize > pdf.size())
        throw InOutError(kPdfNotRead, 0);
    for (std::size_t i = 0; i < count; ++i) {
        // "oooooooooo ggggg k": ten digits of offset, the generation, the kind.
        char* entry = pdf.data() + entries + i * kXrefEntrySize;
        if (!std::all_of(entry, entry + 10, [](char c) { return c >= '0' && c <= '9'; }) || entry[10] != ' ')
            throw InOutError(kPdfNotRead, 0);
        const std::size_t offset = std::strtoull(entry, nullptr, 10);
        if (entry[17] == 'n' && offset > from) {
            char digits[16];
            std::snprintf(digits, sizeof digits, "%010zu", offset - cut);
            std::copy(digits, digits + 10, entry);
        }
    }
    const std::size_t mark = pdf.find("startxref", entries + count * kXrefEntrySize);
    std::size_t pointed = 0;
    int skipped = 0, end = 0;
    if (mark == std::string::npos ||
        std::sscanf(pdf.c_str() + mark, "startxref %n%zu%n", &skipped, &pointed, &end) != 1 || pointed != table + cut)
        throw InOutError(kPdfNotRead, 0);
    pdf.replace(mark + static_cast<std::size_t>(skipped), static_cast<std::size_t>(end - skipped),
                std::to_string(table));
}

}  // namespace

double PageMm(double millimetres)
{
    return millimetres * kDotsPerInch / 25.4;
}

PdfDocument::PdfDocument(const QString& title)
    : buffer_(&bytes_),
      writer_(&buffer_)
{
    // Qt writes the fonts in the order of a hash: with the seed fixed while
    // the document is made, that order, and so the bytes, are the same in
    // every process.
    QHashSeed::setDeterministicGlobalSeed();
    writer_.setTitle(title);
    writer_.setCreator(QStringLiteral("grafokhod"));
    writer_.setResolution(kDotsPerInch);
    const QMarginsF margins(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm);
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter);
    if (!buffer_.open(QIODevice::WriteOnly) || !writer_.setPageLayout(layout) || !painter_.begin(&writer_))
        throw InOutError(kPdfNotWritten, 0);
}

PdfDocument::~PdfDocument()
{
    QHashSeed::resetRandomGlobalSeed();
}

void PdfDocument::NewPage()
{
    if (!writer_.newPage())
        throw InOutError(kPdfNotWritten, 0);
}

std::string PdfDocument::Finish()
{
    if (!painter_.end())
        throw InOutError(kPdfNotWritten, 0);
    buffer_.close();
    return PdfWithoutCreationDate(bytes_.toStdString());
}

std::string PdfWithoutCreationDate(std::string pdf)
{
    // The document information is the first object Qt writes.
    const std::string key = "/CreationDate (";
    const std::size_t infoEnd = pdf.find("endobj");
    const std::size_t start = pdf.rfind(key, infoEnd);
    if (infoEnd == std::string::npos || start == std::string::npos)
        return pdf;
    // The date's characters (D:YYYYMMDDHHmmSS, then Z or the offset +HH'mm') up to the closing bracket.
    const std::size_t close = pdf.find_first_not_of("D:0123456789Z+-'", start + key.size());
    const std::size_t table = pdf.rfind("\nxref");
    if (close == std::string::npos || pdf[close] != ')' || close > infoEnd || table == std::string::npos ||
        table < infoEnd)
        throw InOutError(kPdfNotRead, 0);
    const std::size_t cut = close + 1 - start;
    pdf.erase(start, cut);
    moveOffsetsBack(pdf, table + 1 - cut, start, cut);
    return pdf;
}

}  // namespace grafokhod
