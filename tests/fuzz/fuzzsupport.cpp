#include "fuzzsupport.h"

#include <QApplication>
#include <QLoggingCategory>

namespace vuqfuzz {

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Millions of inputs: the program's own warnings about them would drown the fuzzer's output.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = { name, nullptr };
    new QApplication(argc, argv);
}

} // namespace vuqfuzz
