// Summaries, cut-offs, limits and lifetimes asked by people who do not know
// the method's name, read by the model's table of situations and its reading
// rules: the gap between a list's ends, the value that comes up most, values
// that stand apart, the share of a list a value beats, how far values wander
// from their usual level, how many spreads a value lies from the average, a
// statistic's cut-off, limits for values over time and a total shared evenly.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// One list and a summary of it said in its own words: the gap between the
// ends, the value that comes up most, values that stick out, the spread
// against the level, the one growth factor that compounds to the same end,
// the quarter marks with the ends, the average once the ends are dropped.
TEST(SummariesInEverydayWords, OneListSummarisedInItsOwnWords) {
    expect_requests({
        {"Pump pressures today: 31, 35, 29, 38, 33. What's the gap between the highest and the lowest reading?", "range",
         R"({"x":[31,35,29,38,33]})", true},
        {"Goals our team scored per game: 2, 1, 2, 0, 3, 2, 1. Which score happened the most?", "mode",
         R"({"x":[2,1,2,0,3,2,1]})", true},
        {"Delivery times in days: 3, 4, 3, 5, 4, 19, 3. Which values stick out from the rest?", "iqr_outliers",
         R"({"x":[3,4,3,5,4,19,3]})", true},
        {"Weekly sales: 120, 135, 128, 190, 124. How much do they fluctuate relative to the average?",
         "coefficient_of_variation", R"({"x":[120,135,128,190,124]})", true},
        {"Growth factors of our savings: 1.04, 1.07, 0.98, 1.05. What average growth factor compounds to the same end "
         "result?",
         "geometric_mean", R"({"x":[1.04,1.07,0.98,1.05]})", true},
        {"Bakery queue times: 4, 7, 3, 9, 5, 6, 8, 4. Give me the lowest, the lower quarter, the middle, the upper "
         "quarter and the highest.",
         "five_number_summary", R"({"x":[4,7,3,9,5,6,8,4]})", true},
        {"Judges' marks: 6.5, 7.0, 7.2, 9.8, 6.9, 7.1, 1.5, 7.3, 6.8, 7.0. Drop the top and bottom 10% and take the "
         "average.",
         "trimmed_mean", R"({"x":[6.5,7.0,7.2,9.8,6.9,7.1,1.5,7.3,6.8,7.0],"proportion":0.1})", true},
    });
    expect_not_opened({
        {"Goals per game are Poisson with mean 1.6. What is the chance the team scores at most 2?", "mode"},
        {"Pump pressures on line A: 31, 35, 29, 38; on line B: 33, 36, 30, 39. Is there a gap between the two lines?",
         "range"},
        {"Delivery times in days: 3, 4, 3, 5, 4, 19, 3. What is the chance a delivery sticks out past 10 days?",
         "iqr_outliers"},
    });
}

// "What speed do you need to beat 75% of the office?" after a list of speeds:
// the share beaten, or the share past the value, is the percentile of the
// data. A mean and a spread with no data make it the normal quantile.
TEST(SummariesInEverydayWords, TheShareOfAListAValueBeats) {
    expect_requests({
        {"Typing speeds in the office: 42, 55, 61, 38, 70, 49, 66, 58. What speed do you need to beat 75% of the "
         "office?",
         "percentile", R"({"x":[42,55,61,38,70,49,66,58],"p":75})", true},
        {"Typing speeds in the office: 42, 55, 61, 38, 70, 49, 66, 58. Above which speed do 20% of the staff type?",
         "percentile", R"({"x":[42,55,61,38,70,49,66,58],"p":80})", true},
        {"Typing speeds average 55 with SD 8 and follow a bell curve. What speed puts you in the top 25%?",
         "inverse_normal", R"({"p":0.75,"mu":55,"sigma":8})", true},
    });
    expect_not_opened({
        {"Two judges ranked the same 8 cakes. Judge one: 3, 1, 4, 2, 8, 6, 5, 7. How well do their orderings agree, "
         "counting which cake each put above which?",
         "percentile"},
    });
}

// How far one list's values wander from their usual level is their standard
// deviation; how many spreads one value lies from the average is its
// z-score; a spread divided by one less than the count is a sample's.
TEST(SummariesInEverydayWords, SpreadsSaidWithoutTheirNames) {
    EXPECT_EQ(capability_of("Our swim times this term were 61.2, 59.8, 62.5, 60.4 and 61.9 seconds. How much do they "
                            "wander from my usual time?"),
              "sample_standard_deviation");
    expect_requests({
        {"A pup weighs 4.1 kg where pups of that age average 3.5 kg with a spread of 0.3 kg. How many spreads above "
         "the average is it?",
         "z_score", R"({"x":4.1,"mu":3.5,"sigma":0.3})", true},
        {"Test marks from a sample of pupils: 14, 17, 12, 15, 18. What's the variance, dividing by one less than the "
         "count?",
         "sample_variance", R"({"x":[14,17,12,15,18]})", true},
        {"Heights of all five players in the team, the whole team: 181, 176, 190, 185, 178. What is the population "
         "variance?",
         "population_variance", R"({"x":[181,176,190,185,178]})", true},
    });
    expect_not_opened({
        {"For a two-sided check at the 1% level, how many standard units out must a result be before we call it "
         "significant?",
         "z_score"},
    });
}

// How far off a sample's average could be, at a level of sureness, is the
// interval of the mean.
TEST(SummariesInEverydayWords, HowFarOffAnAverageCouldBe) {
    expect_requests({
        {"Jam jar weights (g): 341, 338, 345, 340, 343. How far off could our average be from the true average, 95% "
         "sure?",
         "ci_mean_t", R"({"x":[341,338,345,340,343],"confidence":0.95})", true},
    });
}

// Limits asked for defects counted day by day are a control chart's; a
// total supposed shared evenly asks the mean, and a fit test of counts is
// doubted there, while whether counts did fall evenly is still the fit.
TEST(SummariesInEverydayWords, LimitsAndATotalSharedEvenly) {
    expect_requests({
        {"Door defects found each day: 3, 5, 2, 4, 6, 3, 2, 5. Where should the upper and lower limits go?", "c_chart",
         R"({"counts":[3,5,2,4,6,3,2,5]})", true},
        {"Monthly water bills: 41, 38, 45, 52, 39, 44. If the total were shared out equally, what would each month "
         "be?",
         "mean", R"({"x":[41,38,45,52,39,44]})", true},
        {"Monthly water bills: 41, 38, 45, 52, 39, 44. Is it plausible the bills were spread evenly across the months?",
         "chi_square_goodness_of_fit", R"({"observed":[41,38,45,52,39,44]})", true},
    });
    expect_reply("Parcels sorted per shift: 14, 19, 11, 23, 18. If the work were spread evenly, how many a shift?",
                 "SOLVED", "mean", R"({"x":[14,19,11,23,18]})");
    expect_not_solved("Cups sold at the stall: 31, 28, 40, 35, 26. Add them up and share them out evenly over the days: "
                      "what's a usual day?");
}

// The capability and the request a question opens; whether it is answered at
// once is for its doubts to say.
void expect_read_as(const char* question, const char* capability, const char* inputs) {
    const json::Value r = answer_question(statistics_model(), question);
    const std::string text = json::write(r);
    EXPECT_EQ(r.get("capability").as_string(), capability) << question << "\n" << text;
    if (inputs) { EXPECT_EQ(json::write(r.get("request").get("inputs")), inputs) << question << "\n" << text; }
}

// How far values sit from their middle value is the median absolute
// deviation; the middle value alone stays the median.
TEST(SummariesInEverydayWords, DistanceFromTheMiddleValue) {
    expect_read_as("Bin weights in kg: 12, 14, 13, 40, 12, 15, 13. How far do they typically sit from the middle value?",
                   "median_absolute_deviation", R"({"x":[12,14,13,40,12,15,13]})");
    expect_read_as("Bin weights in kg: 12, 14, 13, 40, 12, 15, 13. What is the middle value?", "median",
                   R"({"x":[12,14,13,40,12,15,13]})");
}

// A range on how much a list varies, its average set aside, is the interval
// of the variance; where the true average lies stays the mean's interval.
TEST(SummariesInEverydayWords, ARangeOnTheSpreadWithTheAverageSetAside) {
    expect_read_as("Jar heights in mm: 101.2, 99.8, 100.5, 98.9, 101.0, 100.3. They wobble, and I want a range on how "
                   "much, not on the average, 95% sure.",
                   "ci_variance", R"({"x":[101.2,99.8,100.5,98.9,101.0,100.3],"confidence":0.95})");
    expect_read_as("Jar heights in mm: 101.2, 99.8, 100.5, 98.9, 101.0, 100.3. Where does the true average lie, 95% sure?",
                   "ci_mean_t", R"({"x":[101.2,99.8,100.5,98.9,101.0,100.3],"confidence":0.95})");
}

// The gap from the lowest to the highest of a list is its range.
TEST(SummariesInEverydayWords, TheGapFromTheLowestToTheHighest) {
    expect_read_as("Drill depths in metres: 8.2, 9.7, 7.5, 10.1, 8.8. What's the spread from shallowest to deepest?",
                   "range", R"({"x":[8.2,9.7,7.5,10.1,8.8]})");
}

// A true level said to have drifted by an amount, and the chance a planned
// check catches it, is the power of the test; a chance of catching one faulty
// item among several checked is a chance of at least one.
TEST(SummariesInEverydayWords, TheChanceACheckCatchesADrift) {
    expect_read_as("Our scale should read 500 g. If its true mean has shifted by 0.5 standard deviations, how likely is "
                   "it that weighing 20 parcels at the 5% level would catch the shift?",
                   "power_one_sample_z", R"({"d":0.5,"n":20,"alpha":0.05})");
    expect_read_as("Each parcel is damaged with chance 0.05. If I check 20 parcels, how likely is it that I would catch "
                   "a damaged one?",
                   "probability_at_least_one", R"({"p":0.05,"n":20})");
}

// Events said to come at an average pace over a stretch of time, with a
// bounded count asked, are the Poisson chances; a share of each try said
// beside the count is trials'.
TEST(SummariesInEverydayWords, EventsAtAnAveragePace) {
    expect_read_as("Call-outs average 5.2 a night. What is the chance of no more than 3 tonight?", "poisson_at_most",
                   R"({"lam":5.2,"k":3})");
    expect_read_as("The club hears of roughly 4 swarms a month in spring. How likely are 6 or more reports this month?",
                   "poisson_at_least", R"({"lam":4,"k":6})");
    expect_read_as("About 12% of callers hang up. Of 20 calls, what is the chance that no more than 3 hang up?",
                   "binomial_at_most", R"({"n":20,"k":3,"p":0.12})");
}

// How values spread around their own average is their standard deviation,
// how far they sit from their own middle value the median absolute
// deviation, how far off their own average could be its standard error, and
// a swing compared to the typical level the coefficient of variation; the
// average or the middle value asked alone stays itself, and a sureness said
// makes the average's range an interval.
TEST(SummariesInEverydayWords, SpreadsTiedToTheListsOwnCentre) {
    expect_requests({
        {"Loaf weights from the bakery today, in grams: 402, 396, 410, 399, 405. How much do they spread around their "
         "average?",
         "sample_standard_deviation", R"({"x":[402,396,410,399,405]})", true},
        {"Loaf weights from the bakery today, in grams: 402, 396, 410, 399, 405. What is their average?", "mean",
         R"({"x":[402,396,410,399,405]})", true},
        {"Kiln firing times (min): 44, 47, 41, 46, 95, 43, 45. What is their middle value?", "median",
         R"({"x":[44,47,41,46,95,43,45]})", true},
        {"Rain gauge readings in mm: 12.2, 11.8, 12.6, 12.0, 12.4, 11.9. How far off could their average be from the "
         "true figure?",
         "standard_error_of_mean", R"({"x":[12.2,11.8,12.6,12.0,12.4,11.9]})", true},
        {"Rain gauge readings in mm: 12.2, 11.8, 12.6, 12.0, 12.4, 11.9. How far off could their average be from the "
         "true figure, 90% sure?",
         "ci_mean_t", R"({"x":[12.2,11.8,12.6,12.0,12.4,11.9],"confidence":0.9})", true},
        {"Weekly bookings: 61, 57, 70, 64, 59, 66. How big is the week-to-week swing compared to the typical level?",
         "coefficient_of_variation", R"({"x":[61,57,70,64,59,66]})", true},
    });
    expect_read_as("Kiln firing times (min): 44, 47, 41, 46, 95, 43, 45. How far do they typically sit from their middle "
                   "value?",
                   "median_absolute_deviation", R"({"x":[44,47,41,46,95,43,45]})");
    expect_not_opened({
        {"Loaf weights from the bakery today, in grams: 402, 396, 410, 399, 405. Is their average around 400, as the "
         "label says?",
         "sample_standard_deviation"},
        {"Weekly bookings: 61, 57, 70, 64, 59, 66. What is the typical level?", "coefficient_of_variation"},
    });
}

// A share of a list's values a time beats, where no mean or spread is given,
// is the list's percentile though a word of it is left unread; with a mean
// and a spread it is the normal quantile.
TEST(SummariesInEverydayWords, ATimeBeatenByAShareOfTheList) {
    expect_read_as("Checkout times at the till (s): 41, 55, 38, 62, 47, 50, 44, 58, 39, 52. What time do we beat 80 "
                   "percent of the time?",
                   "percentile", R"({"x":[41,55,38,62,47,50,44,58,39,52],"p":80})");
    expect_read_as("Checkout times at the till average 48 s with SD 7 s on a bell curve. What time do we beat 80 percent "
                   "of the time?",
                   "inverse_normal", nullptr);
}

// A process asked to keep inside its tolerance is held to it by its
// capability; the share inside the limits is not.
TEST(SummariesInEverydayWords, AProcessKeptInsideItsLimits) {
    expect_read_as("Shaft diameters must be between 19.95 and 20.05 mm. The lathe averages 20.01 mm with a spread of "
                   "0.012 mm. Can it keep inside those limits?",
                   "process_capability", R"({"mu":20.01,"sigma":0.012,"lsl":19.95,"usl":20.05})");
    expect_not_opened({
        {"Shaft diameters are spread with mean 20.01 mm and SD 0.012 mm. What share of shafts land between 19.95 and "
         "20.05 mm?",
         "process_capability"},
    });
}

// A true level said to be off by an amount and the chance a check catches it
// is the power of the test; catching one faulty item among several stays a
// chance of at least one.
TEST(SummariesInEverydayWords, ACheckThatCatchesALevelOffByAnAmount) {
    expect_read_as("Our kettle line should fill 1.7 litres and the maker gives a spread of 0.05 litres. If the true fill "
                   "is off by 0.02 litres, how likely is it that checking 30 kettles at the 5% level catches it?",
                   "power_one_sample_z", R"({"d":0.4,"n":30,"alpha":0.05})");
    expect_read_as("Each crate is mislabelled with chance 0.02. If I open 30 crates, how likely is it that I catch it at "
                   "least once?",
                   "probability_at_least_one", R"({"p":0.02,"n":30})");
}

}  // namespace
}  // namespace qv::stats
