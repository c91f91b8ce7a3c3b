// How a fragment's placeholders are filled: a value inside a line goes in as it is, a placeholder alone on
// its line takes lines indented as it is, and an empty one takes its line away. A fragment and its values
// that do not match are a fault of the generator, which Remplit reports by throwing.
#include "generators/Remplit.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Remplit, FillsEachPlaceholder)
{
    const struct {
        const char *cas;
        const char *fragment;
        std::initializer_list<TValeurFragment> valeurs;
        const char *attendu;
    } cas[] = {
        {"inside a line, twice, side by side",
         "a {{x}} b '{{x}}{{y}}'",
         {{"x", "1"}, {"y", "2"}},
         "a 1 b '12'"},
        {"empty inside a line", "a{{x}}b", {{"x", ""}}, "ab"},
        {"a value is not read again", "{{x}} {{y}}", {{"x", "{{y}}"}, {"y", "{{x}}"}}, "{{y}} {{x}}"},
        {"lines indented as the placeholder, an empty one left empty",
         "f {\n\t\t{{corps}}\n}",
         {{"corps", "a;\n\nif (b)\n\tc;"}},
         "f {\n\t\ta;\n\n\t\tif (b)\n\t\t\tc;\n}"},
        {"text beside it: no indentation", "\t{{x}};", {{"x", "a\nb"}}, "\ta\nb;"},
        {"an empty one takes its line away", "a\n\t{{x}}\nb", {{"x", ""}}, "a\nb"},
        {"... first", "{{x}}\nb", {{"x", ""}}, "b"},
        {"... last", "a\n{{x}}", {{"x", ""}}, "a"},
        {"... two in a row, and alone", "a\n{{x}}\n{{y}}", {{"x", ""}, {"y", ""}}, "a"},
        {"... the whole fragment", "{{x}}", {{"x", ""}}, ""},
        {"no placeholder, no value", "<?php\n\treturn 1;", {}, "<?php\n\treturn 1;"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Remplit(c.fragment, c.valeurs), c.attendu) << c.cas;
}

TEST(Remplit, AFragmentAndItsValuesThatDoNotMatchThrow)
{
    const struct {
        const char *cas;
        const char *fragment;
        std::initializer_list<TValeurFragment> valeurs;
    } cas[] = {
        {"a placeholder left unfilled", "a {{x}} {{y}}", {{"x", "1"}}},
        {"an empty block left unfilled", "a\n\t{{y}}", {}},
        {"a value the fragment lacks", "a {{x}}", {{"x", "1"}, {"z", "2"}}},
        {"a value given twice", "{{x}}", {{"x", "1"}, {"x", "1"}}},
        {"no closing braces", "a {{x b", {{"x", "1"}}},
        {"an empty name", "a {{}}", {}},
        {"a name that is no name", "a {{X}} {{a b}}", {{"X", "1"}}},
    };
    for (const auto &c : cas)
        EXPECT_THROW(Remplit(c.fragment, c.valeurs), std::logic_error) << c.cas;
}

}  // namespace
