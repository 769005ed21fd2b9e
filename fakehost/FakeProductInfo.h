// A fake host product information: the title it was given.
#pragma once

#include <string>
#include <utility>

#include <unicode/unistr.h>

#include "fakehost/FakeHostObject.h"
#include "orvo/kelda/appfw/IProductInfoInterface.h"

namespace dromla {
namespace testing {

class FakeProductInfo : public FakeHostObject<orvo::kelda::appfw::IProductInfoInterface> {
public:
    explicit FakeProductInfo(icu::UnicodeString title = icu::UnicodeString(),
                             std::string name = "FakeProductInfo")
        : FakeHostObject(std::move(name)), m_title(std::move(title)) {}

    void setTitle(const icu::UnicodeString& title) { m_title = title; }

    icu::UnicodeString getProductName() override { return m_title; }

private:
    icu::UnicodeString m_title;
};

}  // namespace testing
}  // namespace dromla
