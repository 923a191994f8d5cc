#include "common/text/collation.h"

#include <unicode/ucol.h>

#include "base/exception.h"
#include "base/format.h"

namespace Wallkeep::inline Common2 {

namespace {

void Check(UErrorCode status) {
    if (U_FAILURE(status)) {
        throw InvalidOperationException(Format("Collation failed: {0}.", u_errorName(status)));
    }
}

const UCollator* OpenCollator() {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* const collator = ucol_open("zh_CN", &status);
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_TERTIARY, &status);
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    Check(status);
    return collator;
}

} // namespace

int CompareByCulture(std::string_view a, std::string_view b) {
    // Immutable, so threads share it; never closed, so it outlasts the containers that use it.
    static const UCollator* const collator = OpenCollator();
    UErrorCode status = U_ZERO_ERROR;
    const int order = ucol_strcollUTF8(collator, a.data(), static_cast<int>(a.size()), b.data(),
                                       static_cast<int>(b.size()), &status);
    Check(status);
    return order;
}

} // namespace Wallkeep::inline Common2
