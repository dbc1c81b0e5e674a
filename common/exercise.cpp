// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise.h"

namespace common {

namespace {

// Sets the verdicts of the places a check's box index stands for.
class TVerdictsByBox final : public TCheckListener {
public:
    TVerdictsByBox(const TBoxPlaces& stands, std::vector<TAnswerVerdict>& out)
        : stands_(stands), out_(out)
    {
    }
    void Judged(int box, TAnswerVerdict verdict) override
    {
        for (std::size_t place : stands_.at(static_cast<std::size_t>(box - 1)))
            out_.at(place) = verdict;
    }

private:
    const TBoxPlaces& stands_;
    std::vector<TAnswerVerdict>& out_;
};

} // namespace

std::string_view WordOf(const TExercise& exercise, std::string_view name)
{
    const auto find =
        [name](const std::vector<std::string_view>& names,
               const std::vector<std::string_view>& words) -> const std::string_view* {
        for (std::size_t i = 0; i < names.size() && i < words.size(); ++i)
            if (names[i] == name) return &words[i];
        return nullptr;
    };
    if (const auto* word = find(exercise.AnswerBoxes, exercise.AnswerWords)) return *word;
    if (const auto* word = find(exercise.VariantTexts, exercise.VariantWords)) return *word;
    return name;
}

std::string TypedText(const TNamedTexts& typed, std::string_view box)
{
    for (const auto& [name, text] : typed)
        if (name == box) return text;
    return {};
}

TBoxPlaces OnePerBox(std::size_t count)
{
    TBoxPlaces stands(count);
    for (std::size_t i = 0; i < count; ++i) stands[i] = {i};
    return stands;
}

void RunRebuiltCheck(TRebuiltCheck& out, const TBoxPlaces& stands,
                     const std::function<TCheckResult(TCheckListener&)>& check)
{
    out.Verdicts.assign(out.Expected.size(), avNone);
    TVerdictsByBox listener(stands, out.Verdicts);
    try {
        const TCheckResult result = check(listener);
        out.Score = result.Score;
        out.Mark = result.Mark.Text;
    } catch (const Exception& e) {
        out.Stopped = e.Message();
    }
}

} // namespace common
