// The question reader on doubts that held back a right reading: a CI asked
// by its initials beside a sample mean stated by its symbol, a count bounded
// after its number ("5 or more"), the thing averaged named after a mean's
// full name, a population's part drawn without putting back, tolerance
// limits written in percent, and two groups' counts of their totals said
// with whose totals they are or after a long description, and counts whose
// categories follow a preposition, and a group named by a negation that
// ends its clause ("drivers who did not"), and a list of chances written
// after "P(X = x) =", and the inputs a size question states in its own
// clause.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// Any reply but an answer: the question keeps its doubt.
void expect_not_answered(const char* question) {
    const json::Value r = answer_question(statistics_model(), question);
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << question << "\n" << json::write(r);
}

// "xbar = 18.2, ... 95% CI for the mean": the initials name the interval as
// its words would, so the asked mean is the interval's, not the sample mean
// the question states by its symbol. A mean stated in words beside a known
// population SD is still the z-interval's.
TEST(DoubtsHoldingBackAsk, CiInitialsBesideASymbolStatedMean) {
    const ReplyCase cases[] = {
        {"Battery life in hours: xbar = 18.2, s = 2.4, n = 25. 95% CI for the mean?", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":18.2,"s":2.4,"n":25,"confidence":0.95})"},
        {"xbar = 7.9, s = 1.1, n = 16. Give a 99% CI for the population mean.", "SOLVED", "ci_mean_t_summary",
         R"({"xbar":7.9,"s":1.1,"n":16,"confidence":0.99})"},
        {"We timed 64 uploads with a mean of 310 ms; the population standard deviation is known to be 40 ms. "
         "Compute the 95 percent CI for the mean upload time.",
         "SOLVED", "ci_mean_known_sigma", R"({"xbar":310,"sigma":40,"n":64,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "5 or more bursts", "2 or less": a bound written after its number counts
// events as "at least 5" does, so no exponential wait is read. A time bounded
// so ("15 minutes or more") is still a wait.
TEST(DoubtsHoldingBackAsk, CountBoundedAfterItsNumber) {
    const ReplyCase cases[] = {
        {"We average about 2.4 burst pipes a month across the estate. What are the odds we get hit with 5 or more "
         "bursts next month?",
         "SOLVED", "poisson_at_least", R"({"lam":2.4,"k":5})"},
        {"We log roughly 4.2 complaints a week on average. How likely is it we get 2 or less next week?", "SOLVED",
         "poisson_at_most", R"({"lam":4.2,"k":2})"},
        {"Buses come on average every 12 minutes and the wait is exponential. What is the chance of waiting 15 "
         "minutes or more?",
         nullptr, "exponential_probability_above", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the weighted average selling rate", "the parcel-weighted average on-time
// ratio": after a mean's full name the words say what is averaged, even a
// word another capability is named by. After a bare "average" they still
// name what may be another capability.
TEST(DoubtsHoldingBackAsk, ThingAveragedAfterAMeansName) {
    const ReplyCase cases[] = {
        {"I sold 40 kg at 3.10 per kg, 25 kg at 2.80 per kg and 10 kg at 3.60 per kg. What was my weighted average "
         "selling rate?",
         "SOLVED", "weighted_mean", R"({"x":[3.10,2.80,3.60],"w":[40,25,10]})"},
        {"Three depots have on-time ratios of 0.91, 0.84 and 0.88 and handle 1200, 800 and 1500 parcels. What is "
         "the parcel-weighted average on-time ratio?",
         "SOLVED", "weighted_mean", R"({"x":[0.91,0.84,0.88],"w":[1200,800,1500]})"},
        {"Yearly growth factors were 1.05, 1.12, 0.97 and 1.08. What is the geometric mean growth rate?", "SOLVED",
         "geometric_mean", R"({"x":[1.05,1.12,0.97,1.08]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_answered(
        "Three depots have on-time ratios of 0.91, 0.84 and 0.88 and handle 1200, 800 and 1500 parcels. What is the "
        "average on-time ratio?");
    expect_not_answered(
        "I sold 40 kg at 3.10 per kg, 25 kg at 2.80 per kg and 10 kg at 3.60 per kg. What was my average selling "
        "rate?");
}

// "Of the 60 ewes, 9 carry the gene", "box of 30 fuses, 4 blown": a part
// after a comma with no verb of holding is the population's part when the
// question says the draw puts nothing back. Without that, or with the draws
// put back, the numbers are left for the user.
TEST(DoubtsHoldingBackAsk, PartOfAPopulationDrawnWithoutPuttingBack) {
    const ReplyCase cases[] = {
        {"Of the 60 ewes in the flock, 9 carry a scrapie gene. The farmer picks 5 ewes at random without "
         "replacement. What is the probability that exactly 1 of the 5 is a carrier?",
         "SOLVED", "hypergeometric_probability", R"({"N":60,"K":9,"n":5,"k":1})"},
        {"box of 30 fuses, 4 blown, pick 6 without replacement - P(exactly 1 blown)?", "SOLVED",
         "hypergeometric_probability", R"({"N":30,"K":4,"n":6,"k":1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_answered("box of 30 fuses, 4 blown, pick 6 - P(exactly 1 blown)?");
    expect_not_answered(
        "Of the 60 ewes in the flock, 9 carry a scrapie gene. The farmer picks 5 ewes at random. What is the "
        "probability that exactly 1 of the 5 is a carrier?");
    expect_not_answered(
        "A box holds 30 fuses, 4 blown. I pick 6, putting each back before the next. What is the probability "
        "exactly 1 is blown?");
}

// "between 12% and 14%, averaging 13.1%": limits held against a measured mean
// are in the measure's unit, so a percentage keeps its number. Elsewhere a
// percentage is still a share.
TEST(DoubtsHoldingBackAsk, ToleranceLimitsInPercent) {
    const ReplyCase cases[] = {
        {"Moisture must stay between 12% and 14%. Our batches average 13.1% with an SD of 0.3%. What are Cp and "
         "Cpk?",
         "SOLVED", "process_capability", R"({"mu":13.1,"sigma":0.3,"lsl":12,"usl":14})"},
        {"Fill weights must stay between 495 g and 505 g. The line averages 501.2 g with an SD of 1.4 g. What are Cp "
         "and Cpk?",
         "SOLVED", "process_capability", R"({"mu":501.2,"sigma":1.4,"lsl":495,"usl":505})"},
        {"In a sample of 400 bolts, 12% were defective. Test whether the defect rate exceeds 10%.", nullptr,
         "proportion_z_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "45 of our 120 members", "9 of their 140": whose the total is stands
// between a count and its total as "the" does, for one group or two.
TEST(DoubtsHoldingBackAsk, CountOfATotalSaidWithItsOwner) {
    const ReplyCase cases[] = {
        {"In our club 45 of our 120 members cycle; in theirs 30 of 110 do. Test whether the two proportions differ.",
         "SOLVED", "two_proportion_z_test", R"({"x1":45,"n1":120,"x2":30,"n2":110,"alternative":"two-sided"})"},
        {"At our depot 18 of our 150 vans failed their check; at the rival depot 9 out of 140 did. Is our failure "
         "proportion higher? Use a two-proportion z test.",
         "SOLVED", "two_proportion_z_test", R"({"x1":18,"n1":150,"x2":9,"n2":140,"alternative":"greater"})"},
        {"12 of our 80 hens laid double yolks. Give a 95% confidence interval for the proportion.", "SOLVED",
         "ci_proportion", R"({"x":12,"n":80,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Of 500 shoppers given a paper voucher, 60 came back": a total described
// in up to six words, then a comma, then its count. A longer description
// leaves the counts for the user.
TEST(DoubtsHoldingBackAsk, TotalDescribedBeforeItsCount) {
    const ReplyCase cases[] = {
        {"Of 500 shoppers given a paper voucher, 60 came back; of 520 shoppers sent a text message, 85 came back. Is "
         "the voucher's return rate lower than the text's?",
         "SOLVED", "two_proportion_z_test", R"({"x1":60,"n1":500,"x2":85,"n2":520,"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_answered(
        "Of 500 shoppers given a paper voucher in the town centre, 60 came back; of 520 shoppers sent a text "
        "message on their phones, 85 came back. Is the voucher's return rate lower?");
}

// "44 referrals from GPs, 31 from the hospital, ...", "30 in the morning":
// a category said after a preposition names each count as one said after
// the number does. A number after the preposition ("40 patients from 3
// wards") is no category.
TEST(DoubtsHoldingBackAsk, CategoryAfterAPreposition) {
    const ReplyCase cases[] = {
        {"The clinic saw 44 referrals from GPs, 31 from the hospital, 15 from schools and 10 from self-referral. The "
         "service expected shares of 40%, 30%, 20% and 10%. Do the referrals fit the expected split?",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[44,31,15,10],"proportions":[0.4,0.3,0.2,0.1]})"},
        {"We counted 30 cars in the morning, 45 in the afternoon and 25 in the evening. Are the cars spread evenly "
         "over the day? Use a chi-square goodness of fit test.",
         "SOLVED", "chi_square_goodness_of_fit", R"({"observed":[30,45,25]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_answered("We had 40 patients from 3 wards and 12 from 2 clinics. Do the numbers fit a chi-square "
                        "goodness of fit?");
}

// "members who took a class (...) with members who did not (...)": a
// negation that ends its clause names the second group. A side is then
// read only when the asked group is named by a word of the first group's
// clause alone; "for those who skipped it" keeps its doubt, and a negation
// that goes on ("did not take one") is not read.
TEST(DoubtsHoldingBackAsk, GroupNamedByANegationThatEndsItsClause) {
    const ReplyCase cases[] = {
        {"A gym compares members who took a class (42 of 150 renewed) with members who did not (61 of 300 "
         "renewed). Two-proportion z-test: is the renewal rate higher for the class group?",
         "SOLVED", "two_proportion_z_test", R"({"x1":42,"n1":150,"x2":61,"n2":300,"alternative":"greater"})"},
        {"A gym compares members who took a class (42 of 150 renewed) with members who didn't (61 of 300 renewed). "
         "Is the renewal rate different? Two-proportion z-test.",
         "SOLVED", "two_proportion_z_test", R"({"x1":42,"n1":150,"x2":61,"n2":300,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_answered(
        "A gym compares members who took a class (42 of 150 renewed) with members who did not (61 of 300 renewed). "
        "Two-proportion z-test: is the renewal rate lower for the members who skipped the class?");
    expect_not_answered(
        "A gym compares members who took a class (42 of 150 renewed) with members who did not take one (61 of 300 "
        "renewed). Two-proportion z-test: is the renewal rate higher for the class group?");
}

// "x = 1, 2, 5 with P(X = x) = 0.2, 0.5, 0.3": the list after a probability
// statement is the chances, the other list the values. A list after it that
// holds no chances ("P(X = x) = 2, 5, 3") is not so told.
TEST(DoubtsHoldingBackAsk, ChancesAfterAProbabilityStatement) {
    const ReplyCase cases[] = {
        {"E(X) and Var(X) for x = 1, 2, 5 with P(X = x) = 0.2, 0.5, 0.3", "SOLVED", "discrete_random_variable",
         R"({"x":[1,2,5],"p":[0.2,0.5,0.3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_answered("E(X) and Var(X) for x = 1, 2, 5 with P(X = x) = 2, 5, 3");
}

// "How many ... to estimate the proportion ... to within 3 percentage points
// with 95% confidence?": the asked size states the inputs it is found from
// in the same clause; a placed input there is not the asked quantity. With
// the confidence left out the size still waits for it.
TEST(DoubtsHoldingBackAsk, InputsStatedInTheAskedSizeClause) {
    const ReplyCase cases[] = {
        {"How many parents would I need to survey to estimate the proportion who want a later school start to within "
         "3 percentage points with 95% confidance?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.03,"confidence":0.95})"},
        {"How many commuters do we need to survey to estimate the proportion who cycle to within 5 percentage points, "
         "with 90% confidence?",
         "SOLVED", "sample_size_proportion", R"({"margin":0.05,"confidence":0.9})"},
        {"How many commuters do we need to survey to estimate the proportion who cycle to within 5 percentage "
         "points?",
         "NEEDS_INPUT", "sample_size_proportion", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
