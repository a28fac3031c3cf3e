// How the question reader reads counts and totals: a count of a total, the total
// said before its count, shares of a stated sample and what was counted.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "the pass rate", "the failure rate": for an interval of a proportion the
// word before the rate says what was counted; a rate per unit is no proportion.
TEST(CountsAndTotals, TheRateOfWhatWasCounted) {
    const ReplyCase cases[] = {
        {"20 of 25 kits passed; 95% Wilson interval for the pass rate", "SOLVED", "wilson_interval",
         R"({"x":20,"n":25,"confidence":0.95})"},
        {"12 of 80 bulbs failed; 95% Wilson interval for the failure rate", "SOLVED", "wilson_interval",
         R"({"x":12,"n":80,"confidence":0.95})"},
        {"Give a 95% Wald interval for the side-effect rate: 9 of 120 patients", "SOLVED", "ci_proportion",
         R"({"x":9,"n":120,"confidence":0.95})"},
        {"20 of 25 kits passed; 95% Wald interval for the pass percentage", "SOLVED", "ci_proportion",
         R"({"x":20,"n":25,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // Unchanged: a rate per unit of time or people is not a proportion of n.
    const json::Value r = answer_question(
        statistics_model(), "The hospital's readmission rate is 12 per 100 patients a month; 95% interval for the rate");
    const std::string key = r.get("capability").is_null() ? std::string() : std::string(r.get("capability").as_string());
    EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" && (key == "wilson_interval" || key == "ci_proportion"))
        << json::write(r);
}

// "our return rate: 14 returned out of 350": after a label and a colon, a
// count with what was counted before "out of" is still a count of a total.
TEST(CountsAndTotals, ACountOfATotalAfterALabel) {
    const ReplyCase cases[] = {
        {"Wald 95% CI for our return rate: 14 returned out of 350 orders.", "SOLVED", "ci_proportion",
         R"({"x":14,"n":350,"confidence":0.95})"},
        {"Wald 95% CI for our return rate: 14 out of 350 orders.", "SOLVED", "ci_proportion",
         R"({"x":14,"n":350,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "a poll of 800 voters, 45% backed it": with the sample size read, the one
// percentage besides the level is the share counted, when it makes a whole
// count; a share that does not, or two shares, leave the count open.
TEST(CountsAndTotals, TheShareOfAStatedSampleGivesTheCount) {
    const ReplyCase cases[] = {
        {"We asked a sample of 500 shoppers and 36% paid by card. 99% confidence interval for the proportion?", "SOLVED",
         "ci_proportion", R"({"x":180,"n":500,"confidence":0.99})"},
        {"We asked a sample of 500 shoppers and 36.1% paid by card. 99% confidence interval for the proportion?",
         "NEEDS_INPUT", "ci_proportion", R"({"n":500,"confidence":0.99})"},
        {"We asked a sample of 500 shoppers: 36% paid by card and 40% in cash. 99% confidence interval for the proportion?",
         "NEEDS_INPUT", "ci_proportion", R"({"n":500,"confidence":0.99})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "p-hat = 0.36 (162 of the 450)": a hatted estimate the count and the total
// restate counts for nothing more; one that disagrees with them is still
// a value the reading could not place.
TEST(CountsAndTotals, HattedEstimateRestatingTheCounts) {
    const ReplyCase cases[] = {
        {"I already worked out p-hat = 0.36 for our users (162 of the 450 we polled). Now the 90% confidence interval?",
         "SOLVED", "ci_proportion", R"({"x":162,"n":450,"confidence":0.9})"},
        {"p̂ = 0.25, 30 of 120 customers complained. 95% confidence interval for the proportion?", "SOLVED",
         "ci_proportion", R"({"x":30,"n":120,"confidence":0.95})"},
        {"p-hat = 0.40, 30 of 120 customers complained. 95% confidence interval for the proportion?", "NEEDS_INPUT",
         "ci_proportion", R"({"x":30,"n":120,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "all 18 sampled valves sealed", "none of the 40 patients had a relapse":
// an outcome said of every member of the sample, or of none, is the count;
// taking the sample ("were surveyed") says no outcome, and a count stated
// beside the sample stays the count.
TEST(CountsAndTotals, OutcomeOfAllOrNoneOfTheSample) {
    const ReplyCase cases[] = {
        {"A technician found that all 18 sampled valves sealed properly. Give a 95% Wilson interval for the proportion "
         "that seal.",
         "SOLVED", "wilson_interval", R"({"x":18,"n":18,"confidence":0.95})"},
        {"None of the 40 patients had a relapse. 90% Wilson interval for the relapse rate.", "SOLVED", "wilson_interval",
         R"({"x":0,"n":40,"confidence":0.9})"},
        {"All 30 seedlings survived; 95% confidence interval for the proportion surviving (Wald).", "INVALID_INPUT",
         "ci_proportion", R"({"x":30,"n":30,"confidence":0.95})"},
        {"All 50 students were surveyed. Give the 95% Wilson interval.", "NEEDS_INPUT", "wilson_interval",
         R"({"n":50,"confidence":0.95})"},
        {"Of all 60 chips tested, 9 failed. 95% Wilson interval for the failure rate.", "SOLVED", "wilson_interval",
         R"({"x":9,"n":60,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "11 confirmed out of 14 reports, 90%": a claim word counted by a number
// is a noun, and the percentage after it is the level; "the vendor reports
// 90% of units pass" is still a claimed share.
TEST(CountsAndTotals, CountedClaimWordIsANoun) {
    const ReplyCase cases[] = {
        {"Wilson interval, 11 confirmed out of 14 reports, 90%", "SOLVED", "wilson_interval",
         R"({"x":11,"n":14,"confidence":0.9})"},
        {"The vendor reports 90% of units pass; 44 of 50 passed. Wilson interval at 95%.", "NEEDS_INPUT",
         "wilson_interval", R"({"x":44,"n":50,"confidence":0.95})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Do the crash rates differ?": the word before the rate of a proportion
// names what was counted. A percentage asked of an everyday sum stays no
// statistics.
TEST(CountsAndTotals, WordBeforeRateNamesWhatWasCounted) {
    const ReplyCase cases[] = {
        {"Version 1 of the app went to 410 tablets and 22 crashed; version 2 went to 395 tablets and 37 crashed. Do "
         "the crash rates differ?",
         "SOLVED", "two_proportion_z_test", R"({"x1":22,"n1":410,"x2":37,"n2":395,"alternative":"two-sided"})"},
        {"is the new banner's click rate higher than the old banner's? new: 87 clicks from 1500 views, old: 61 clicks "
         "from 1480 views",
         "SOLVED", "two_proportion_z_test", R"({"x1":87,"n1":1500,"x2":61,"n2":1480,"alternative":"greater"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    const json::Value r =
        answer_question(statistics_model(), "my bread dough has 350 g water to 500 g flour, what's the hydration percentage?");
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << json::write(r);
}

// Two counts of totals fill the two-proportion test's four inputs: a reading
// that takes them all goes before a chart's that takes none of them.
TEST(CountsAndTotals, TwoCountsOfTotalsBeforeChartWords) {
    const ReplyCase cases[] = {
        {"Plant A had 12 defective in 300 parts; plant B had 25 defective in 310 parts. Is plant A's defect rate "
         "lower?",
         "SOLVED", "two_proportion_z_test", R"({"x1":12,"n1":300,"x2":25,"n2":310,"alternative":"less"})"},
        // Counts per board are the chart's own data.
        {"Defects found per board on 6 boards: 4, 7, 3, 5, 6, 2. Find the c chart limits.", "SOLVED", "c_chart",
         R"({"counts":[4,7,3,5,6,2]})"},
        // One count of a total is no two-proportion test.
        {"Plant A had 12 defective in 300 parts. Find the p chart limits.", "NEEDS_INPUT", "p_chart", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Each group's total said before its count: "of the 90 trainees at site A,
// 27 passed", "had 300 users and 45 churned", "took 50 shots and scored 19",
// "made 1,500 parts with 42 faulty", "2,000 visitors, 88 signed up".
TEST(CountsAndTotals, TotalsSaidBeforeTheirCountsOfTwoProportions) {
    const ReplyCase cases[] = {
        {"Two-proportion z-test: of the 90 trainees at site A, 27 passed; of the 110 at site B, 44 passed.", "SOLVED",
         "two_proportion_z_test", R"({"x1":27,"n1":90,"x2":44,"n2":110})"},
        {"Two-proportion z-test: app version 1 had 300 users and 45 churned, version 2 had 320 users and 32 churned.",
         "SOLVED", "two_proportion_z_test", R"({"x1":45,"n1":300,"x2":32,"n2":320})"},
        {"two proportion z test: Sam took 50 shots and scored 19, Alex took 44 and scored 21", "SOLVED",
         "two_proportion_z_test", R"({"x1":19,"n1":50,"x2":21,"n2":44})"},
        {"Two-proportion z-test, two-sided: the old press made 1,500 parts with 42 faulty; the new press made 1,400 with 30 "
         "faulty.",
         "SOLVED", "two_proportion_z_test", R"({"x1":42,"n1":1500,"x2":30,"n2":1400,"alternative":"two-sided"})"},
        // Totals and counts said apart, or a count above its total: not read as pairs.
        {"Two-proportion z-test: A had 80 applicants and B had 120 applicants; 18 and 21 were hired.", "NEEDS_INPUT",
         "two_proportion_z_test", nullptr},
        {"Two-proportion z-test: team A took 50 shots and scored 61, team B took 44 and scored 21", "NEEDS_INPUT",
         "two_proportion_z_test", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "6 of 200, 4 of 200, 9 of 200": counts each out of the same number are the
// counts of a p chart and that number its sample size. Different sizes, or
// fewer than three counts, stay unread.
TEST(CountsAndTotals, CountsOutOfOneSampleSize) {
    const ReplyCase cases[] = {
        {"Rejected bottles per lot: 6 of 200, 4 of 200, 9 of 200, 5 of 200 and 7 of 200. Give the p chart centre line "
         "and control limits.",
         "SOLVED", "p_chart", R"({"defectives":[6,4,9,5,7],"n":200})"},
        {"Late deliveries: 3 out of 80; 5 out of 80; 2 out of 80; 6 out of 80. p chart UCL?", "SOLVED", "p_chart",
         R"({"defectives":[3,5,2,6],"n":80})"},
        {"Rejected bottles per lot: 6 of 200, 4 of 180, 9 of 200, 5 of 200. Give the p chart centre line and control "
         "limits.",
         "NEEDS_INPUT", "p_chart", nullptr},
        {"Out of 400 voters, 220 out of 400 said yes. Test whether the proportion differs from 0.5.", "SOLVED",
         "proportion_z_test", R"({"x":220,"n":400,"p0":0.5,"alternative":"two-sided"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// The whole numbers left once everything else is read are the count of
// successes and its total, the smaller the count; a third whole number
// leaves them unplaced, unless it is a year that dates the survey.
TEST(CountsAndTotals, CountAndTotalLeftOver) {
    const ReplyCase cases[] = {
        {"I surveyed 250 drivers and 90 said they speed. Wald 95% confidence interval for the proportion?", "SOLVED",
         "ci_proportion", R"({"x":90,"n":250,"confidence":0.95})"},
        {"A sample of 400 voters was taken; 212 of them back the plan. Wald 95% confidence interval for the "
         "proportion?",
         "SOLVED", "ci_proportion", R"({"x":212,"n":400,"confidence":0.95})"},
        {"In 2023 I surveyed 250 drivers and 90 said they speed. Wald 95% confidence interval for the proportion?",
         "SOLVED", "ci_proportion", R"({"x":90,"n":250,"confidence":0.95})"},
        {"On 12 roads I surveyed 250 drivers and 90 said they speed. Wald 95% confidence interval for the proportion?",
         "NEEDS_INPUT", "ci_proportion", nullptr},
        // A bare percentage from 80 up is the confidence level when nothing else is open.
        {"wilson score interval: 18 successes out of 45 trials, 90%", "SOLVED", "wilson_interval",
         R"({"x":18,"n":45,"confidence":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Counts of totals written one per group ("4 of 15 ... against 11 of 14",
// "9 faulty from 300", "45/150") are the rows of a table of counts or the two
// samples of a comparison of proportions; paired counts are never so written.
TEST(CountsAndTotals, CountsOfTotalsPerGroup) {
    const ReplyCase cases[] = {
        {"Fisher's exact test: 4 of 15 vaccinated calves fell ill, against 11 of 14 unvaccinated calves.", "SOLVED",
         "fisher_exact_test", R"({"table":[[4,11],[11,3]]})"},
        {"Chi-square test of independence: 30 of 90 first-year students, 45 of 100 second-year students and 50 of "
         "95 third-year students own a bike.",
         "SOLVED", "chi_square_independence", R"({"table":[[30,60],[45,55],[50,45]]})"},
        {"McNemar's test: 12 of 40 passed before the course and 20 of 40 passed after it.", "NEEDS_INPUT",
         "mcnemar_test", "{}"},
        {"Two-proportion z-test: 45/150 versus 60/160.", "SOLVED", "two_proportion_z_test",
         R"({"x1":45,"n1":150,"x2":60,"n2":160})"},
        {"Two-proportion z-test: plant A shipped 9 faulty units from 300, plant B 21 faulty from 320.", "SOLVED",
         "two_proportion_z_test", R"({"x1":9,"n1":300,"x2":21,"n2":320})"},
        // The same word numbered 1 and 2 names the groups, in whichever order they are written.
        {"Two-proportion z-test: in week 1, 18 of 190 orders were late; in week 2, 30 of 200 were late.", "SOLVED",
         "two_proportion_z_test", R"({"x1":18,"n1":190,"x2":30,"n2":200})"},
        {"Two-proportion z-test: in week 2, 30 of 200 orders were late; in week 1, 18 of 190 were late.", "SOLVED",
         "two_proportion_z_test", R"({"x1":18,"n1":190,"x2":30,"n2":200})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A count of things equal to a placed list's length counts that list's
// entries and is no sample size; a measure of one more case, or one in the
// clause that asks for a prediction, is a value and not a description.
TEST(CountsAndTotals, CountsOfTheEntriesAndMeasuresOfOneMoreCase) {
    const ReplyCase cases[] = {
        {"The count of flawed tiles in each of eight boxes was 3, 1, 4, 2, 5, 2, 3, 4. Set up a p chart of the "
         "fraction flawed.",
         "NEEDS_INPUT", "p_chart", R"({"defectives":[3,1,4,2,5,2,3,4]})"},
        {"Flawed tiles in each of 6 boxes of 40 tiles: 3, 1, 4, 2, 5, 2. p chart limits?", "SOLVED", "p_chart",
         R"({"defectives":[3,1,4,2,5,2],"n":40})"},
        {"Eleven cyclists' 20 km times (min): 38.2, 36.9, 40.1, 37.5, 39.0, 35.8, 38.8, 37.1, 36.4, 39.6, 38.0. What "
         "is the sample standard deviation?",
         "SOLVED", "sample_standard_deviation", R"({"x":[38.2,36.9,40.1,37.5,39.0,35.8,38.8,37.1,36.4,39.6,38.0]})"},
        {"Fit the least squares line to heights 150 158 163 171 177 and weights 52 57 61 68 74, then predict the "
         "weight of a 168 cm person",
         "SOLVED", "regression_prediction", R"({"x":[150,158,163,171,177],"y":[52,57,61,68,74],"x0":168})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A group's total written before its count of one outcome ("of 15 ...,
// 4 ...") gives the row of the count and the rest; both phrases must count
// the same outcome. A total is never a column of the table.
TEST(CountsAndTotals, TotalsStatedBeforeTheirCounts) {
    const ReplyCase cases[] = {
        {"Fisher's exact test: of 15 bushes sprayed, 4 got blight; of 13 unsprayed bushes, 10 got blight.", "SOLVED",
         "fisher_exact_test", R"({"table":[[4,11],[10,3]]})"},
        {"Among 9 night-shift nurses, 7 reported back pain, while among 14 day-shift nurses only 3 reported it. Fisher "
         "exact test?",
         "SOLVED", "fisher_exact_test", R"({"table":[[7,2],[3,11]]})"},
        {"Fisher exact test. Out of the 5 seeds soaked, 4 sprouted and 1 did not sprout; out of the 6 dry seeds, 1 "
         "sprouted and 5 did not sprout.",
         "SOLVED", "fisher_exact_test", R"({"table":[[4,1],[1,5]]})"},
        {"Chi-square test of independence: of 60 buyers in spring, 21 paid by card; of 80 in summer, 40 paid by card; "
         "of 70 in autumn, 35 paid by card.",
         "SOLVED", "chi_square_independence", R"({"table":[[21,39],[40,40],[35,35]]})"},
        // Different things counted: the rest of a total is not known.
        {"Fisher exact test: of 10 rats, 3 were female; of 12 mice, 8 gained weight.", "NEEDS_INPUT",
         "fisher_exact_test", nullptr},
        {"Fisher exact test: out of 7 tasters, 6 liked it; out of 9 staff, 2 liked it.", "SOLVED",
         "fisher_exact_test", R"({"table":[[6,1],[2,7]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "14 infections among 210 patients", "7 jams in 500 runs": a count and the
// things it is counted among are a count of a total; a count in a stretch of
// time is a rate, not a share.
TEST(CountsAndTotals, ACountAmongItsTotal) {
    const ReplyCase cases[] = {
        {"Infection rates: ward C had 14 infections among 210 patients, ward D had 6 among 230. Two-proportion "
         "z-test, two-sided.",
         "SOLVED", "two_proportion_z_test", R"({"x1":14,"n1":210,"x2":6,"n2":230,"alternative":"two-sided"})"},
        {"Can we say the new machine jams less often? New machine: 7 jams in 500 runs; old machine: 19 jams in 520 "
         "runs. Two-proportion z-test.",
         "SOLVED", "two_proportion_z_test", R"({"x1":7,"n1":500,"x2":19,"n2":520,"alternative":"less"})"},
        {"Two-proportion z-test: line A had 5 stoppages in 20 hours, line B had 9 stoppages in 24 hours.",
         "NEEDS_INPUT", "two_proportion_z_test", R"({})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "45 of our 120 members", "9 of their 140": whose the total is stands
// between a count and its total as "the" does, for one group or two.
TEST(CountsAndTotals, CountOfATotalSaidWithItsOwner) {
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
TEST(CountsAndTotals, TotalDescribedBeforeItsCount) {
    const ReplyCase cases[] = {
        {"Of 500 shoppers given a paper voucher, 60 came back; of 520 shoppers sent a text message, 85 came back. Is "
         "the voucher's return rate lower than the text's?",
         "SOLVED", "two_proportion_z_test", R"({"x1":60,"n1":500,"x2":85,"n2":520,"alternative":"less"})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved(
        "Of 500 shoppers given a paper voucher in the town centre, 60 came back; of 520 shoppers sent a text "
        "message on their phones, 85 came back. Is the voucher's return rate lower?");
}

// "at least 6 of them" of a number of things sent: a share of a stated count
// is the binomial's, offered even while it needs the chance; a count at a
// rate stays the Poisson one.
TEST(CountsAndTotals, PartOfASentCountIsBinomial) {
    const ReplyCase cases[] = {
        {"I'm sending 18 quote requests to builders this week. What's the probability that at least 6 of them get "
         "answered within a week?",
         "NEEDS_INPUT", "binomial_at_least", nullptr},
        {"We are putting out 25 flyers this week. What's the probability that at least 4 of them bring in a customer "
         "within a week?",
         "NEEDS_INPUT", "binomial_at_least", nullptr},
        {"A help desk gets on average 3.2 calls an hour. What is the probability that at least 5 of them come in the "
         "next hour?",
         "NEEDS_INPUT", "poisson_at_least", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the germination proportion": for a proportion, the word before it says
// what was counted.
TEST(CountsAndTotals, CountedWordBeforeAProportion) {
    const ReplyCase cases[] = {
        {"x = 14 germinated seeds out of n = 40 sown. Wilson score interval for the germination proportion at 95% "
         "confidence?",
         "SOLVED", "wilson_interval", R"({"x":14,"n":40,"confidence":0.95})"},
        // A rate per unit is no share.
        {"We logged 14 faults per 40 hours. Wilson score interval for the fault proportion per hour at 95% confidence?",
         "NEEDS_INPUT", "wilson_interval", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "can handle 12 at most", "8 beds at most": a limit said after its number is
// the count the chance is about. A limit after a time or a measure stays the
// value of a continuous tail.
TEST(CountsAndTotals, LimitSaidAfterItsNumber) {
    const ReplyCase cases[] = {
        {"The help desk can handle 12 tickets at most in an hour. Tickets arrive at a mean of 9 per hour. What is the "
         "probability the desk copes in a given hour?",
         "SOLVED", "poisson_at_most", R"({"lam":9,"k":12})"},
        {"Tickets arrive at a mean of 9 per hour and the desk can take 12 at the most. What is the probability it "
         "copes in an hour?",
         "SOLVED", "poisson_at_most", R"({"lam":9,"k":12})"},
        {"Each of 15 patients needs a bed with probability 0.4, independently. The ward has 8 beds at most. What is the "
         "probability there are enough beds?",
         "SOLVED", "binomial_at_most", R"({"n":15,"k":8,"p":0.4})"},
        {"Calls come in at 4 per minute on average. The switchboard copes with 6 calls at most in a minute. What is "
         "the probability it copes in a given minute?",
         "SOLVED", "poisson_at_most", R"({"lam":4,"k":6})"},
        {"Tickets arrive at a mean of 9 per hour. What is the probability of at most 12 tickets in an hour?", "SOLVED",
         "poisson_at_most", R"({"lam":9,"k":12})"},
        // Near misses: a time or a weight before "at most" is the value of the tail.
        {"The time to serve a customer is exponential with a mean of 4 minutes. Find the probability that a service "
         "takes 6 minutes at the most.",
         nullptr, "exponential_probability_below", R"({"x":6,"mean":4})"},
        {"Bag weights are normal with mean 500 g and standard deviation 4 g. What is the probability that a bag weighs "
         "495 g at most?",
         nullptr, "normal_probability_below", R"({"x":495,"mu":500,"sigma":4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}


// "In 80 trials there were 49 successes": a total of things counted out of,
// said first after "in", "of", "from" or "among", then the count of one
// outcome. A year before the count, hours after it, or a population's own
// counts are no such pair.
TEST(CountsAndTotals, TotalSaidBeforeTheCountOfOneSample) {
    const ReplyCase cases[] = {
        {"In 80 trials there were 49 successes. Find a 95% confidence interval for the proportion.", "SOLVED",
         "ci_proportion", R"({"x":49,"n":80,"confidence":0.95})"},
        {"Out of the 250 customers surveyed, 61 complained. Test whether the complaint rate is 20%.", "SOLVED",
         "proportion_z_test", R"({"x":61,"n":250,"p0":0.2})"},
        {"From 40 tosses we got 23 heads. Is the coin fair? Use a one-proportion z-test.", "SOLVED", "proportion_z_test",
         R"({"x":23,"n":40,"p0":0.5})"},
        // near misses
        {"In 2019 there were 49 accidents among 300 drivers. Confidence interval for the proportion.", "NEEDS_INPUT",
         "ci_proportion", R"({"x":49,"n":300})"},
        {"In 12 trials, 3 hours apart, what is the probability of exactly 2 successes if p = 0.3?", "NEEDS_INPUT",
         "binomial_exactly", R"({"n":12,"k":2,"p":0.3})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // The pool's 30 and 11 are the population's counts, not the draws'.
    const json::Value r = answer_question(statistics_model(),
                                          "A jury pool of 30 people has 11 under the age of 35. If 12 jurors are picked at "
                                          "random from the pool, what is the chance exactly 3 of them are under 35? Use the "
                                          "hypergeometric distribution.");
    const std::string inputs = json::write(r.get("inputs"));
    EXPECT_EQ(inputs.find("\"n\":30"), std::string::npos) << inputs;
    EXPECT_EQ(inputs.find("\"k\":11"), std::string::npos) << inputs;
}
}  // namespace
}  // namespace qv::stats
