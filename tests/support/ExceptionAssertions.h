// Assertions that check a framework exception's type, code and text in one go.
#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "ZEL/ZELSystemException_24.h"

// Runs `statement` and expects it to raise ZEL::ZELSystemException_24 with that code and text.
#define EXPECT_ZEL_SYSTEM_EXCEPTION(statement, expectedCode, expectedText)                 \
    do {                                                                                   \
        bool raised_ = false;                                                              \
        try {                                                                              \
            statement;                                                                     \
        } catch (const ZEL::ZELSystemException_24& error_) {                               \
            raised_ = true;                                                                \
            EXPECT_EQ(error_.getCode(), static_cast<std::int32_t>(expectedCode));          \
            EXPECT_EQ(error_.getText(), std::string(expectedText));                        \
            EXPECT_TRUE(error_.isThrown());                                                \
        }                                                                                  \
        EXPECT_TRUE(raised_) << #statement " raised no ZEL::ZELSystemException_24";        \
    } while (false)
