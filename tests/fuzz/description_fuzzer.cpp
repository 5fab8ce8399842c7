// Reads each input as the description of a plain form with the standard components and builds
// the form it describes. A description that forms refuse ends in FormError; anything else that
// escapes, and any fault the sanitizers see, is a finding.
#include "componentregistry.h"
#include "description.h"
#include "formbuilder.h"
#include "formerror.h"
#include "standardcomponents.h"
#include "tform.h"

#include <QApplication>
#include <QByteArray>
#include <QScrollArea>

#include <cstddef>
#include <cstdint>

namespace {

char programName[] = "description_fuzzer";
char *programArguments[] = {programName, nullptr};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QApplication *application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int count = 1;
        return new QApplication(count, programArguments);
    }();
    static_cast<void>(application);
    static const ComponentRegistry components = standardComponents();
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        const Description description(text, TForm::staticMetaObject, components.classes());
        TForm form;
        buildForm(&form, form.clientArea()->widget(), description, components);
    } catch (const FormError &) {
        // Refused, as it should be, in a line that says why.
    }
    return 0;
}
