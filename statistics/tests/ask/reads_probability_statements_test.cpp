// How the question reader reads probability statements: P(...) with its bound,
// its variable named by a letter or in words, and "= ?" asking for it.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "P(X = 4) = ___" asks for the probability as "= ?" does, and the
// hypergeometric probability is that of exactly k successes drawn.
TEST(ProbabilityStatements, APointProbabilityWrittenInSymbols) {
    const ReplyCase cases[] = {
        {"X ~ B(n = 15, p = 0.2). P(X = 4) = ___", "SOLVED", "binomial_exactly", R"({"n":15,"k":4,"p":0.2})"},
        {"X ~ B(n = 15, p = 0.2). P(X <= 4) = __", "SOLVED", "binomial_at_most", R"({"n":15,"k":4,"p":0.2})"},
        {"N = 40, K = 10, n = 8 drawn without replacement. P(X = 2)?", "SOLVED", "hypergeometric_probability",
         R"({"N":40,"K":10,"n":8,"k":2})"},
        // The cumulative bound it gives beside is read; an upper tail it does not give is not.
        {"hypergeometric N = 20, K = 5, n = 6, P(X <= 1)?", "SOLVED", "hypergeometric_probability",
         R"({"N":20,"K":5,"n":6,"k":1})"},
        {"hypergeometric N = 20, K = 5, n = 6, P(X >= 2)?", "NEEDS_INPUT", "hypergeometric_probability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "In 9 tries what's P(exactly 7 succeed)": the "P(" after a number's words
// opens the asked chance and is no symbol p said of that number; a chance
// written right before "P(" keeps its reading.
TEST(ProbabilityStatements, AProbabilityCallAfterACountIsNoChance) {
    const ReplyCase cases[] = {
        {"A free-throw shooter makes 70% of her shots. In 9 tries what's P(exactly 7 go in)?", "SOLVED",
         "binomial_exactly", R"({"n":9,"k":7,"p":0.7})"},
        {"Bin(12, 0.4): P(X = 5)", "SOLVED", "binomial_exactly", R"({"n":12,"k":5,"p":0.4})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "P(X >= 1)" or "P(X > 0)" over a number of trials, with no binomial
// named, asks the chance of at least one occurrence; a named binomial, a
// larger bound, a rate or a mean keep their own readings.
TEST(ProbabilityStatements, AtLeastOneWrittenAsABoundOverTrials) {
    const ReplyCase cases[] = {
        {"p = 0.04 on each trial, n = 25 independent trials. Find P(X >= 1).", "SOLVED", "probability_at_least_one",
         R"({"p":0.04,"n":25})"},
        {"chance 0.1 per trial over n = 20 trials: P(X > 0)?", "SOLVED", "probability_at_least_one",
         R"({"p":0.1,"n":20})"},
        {"X ~ Bin(20, 0.1). Find P(X \u2265 1).", "SOLVED", "binomial_at_least", R"({"n":20,"k":1,"p":0.1})"},
        {"p = 0.1, n = 20 trials. Find P(X \u2265 2).", "SOLVED", "binomial_at_least", R"({"n":20,"k":2,"p":0.1})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    for (const char* near : {"mean 5, sd 2, n = 10. Find P(X > 0).", "rate 2 per hour over n = 3 hours: P(X >= 1)?"}) {
        const json::Value r = answer_question(statistics_model(), near);
        const json::Value& cap = r.get("capability");
        EXPECT_TRUE(cap.is_null() || cap.as_string() != "probability_at_least_one") << near << "\n" << json::write(r);
    }
}

// A probability written as P(...) gives the capability's own bound: a count
// capability reads "X > 3" as "at least 4" only where its name says "at least",
// and a statement of the other tail is never answered as this one.
TEST(ProbabilityStatements, ProbabilityStatements) {
    struct Case {
        const char* question;
        const char* capability;
        const char* symbol;  // the bound input
        const char* bound;   // its value as written in the reply
    };
    const Case cases[] = {
        {"Heights are normal with mean 170 cm and sd 8 cm. P(X >= 182)?", "normal_probability_above", "x", "182"},
        {"Heights are normal with mean 170 cm and sd 8 cm. P(X < 160)?", "normal_probability_below", "x", "160"},
        {"Weights are normally distributed with mean 50 and sd 4; find P(45 < X < 58)", "normal_probability_between",
         "b", "58"},
        {"Calls arrive at a rate of 3 per hour (Poisson). Find P(X > 5).", "poisson_at_least", "k", "6"},
        {"Calls arrive at a rate of 3 per hour (Poisson). Find P(X ≤ 2).", "poisson_at_most", "k", "2"},
        {"Calls arrive at a rate of 3 per hour (Poisson). Find P(X < 2).", "poisson_at_most", "k", "1"},
        {"Binomial with 12 trials and success chance 0.3: P(X = 5)?", "binomial_exactly", "k", "5"},
        {"n = 12, p = 0.3, binomial, P(X > 4)", "binomial_at_least", "k", "5"},
        // A distribution written with its parameters: "B(20, 0.3)", "Exp(0.5)".
        {"X ~ B(20, 0.3): P(X >= 8)", "binomial_at_least", "n", "20"},
        {"T ~ Exp(0.5). Find P(X > 3).", "exponential_probability_above", "rate", "0.5"},
        {"Population mean 60, population sd 12, a sample of 36: P(x̄ < 57)?", "sample_mean_probability_below", "x",
         "57"},
    };
    for (const Case& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        EXPECT_EQ(r.get("outcome").as_string(), "SOLVED") << c.question << "\n" << text;
        EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << text;
        if (r.get("capability").as_string() == c.capability) {
            EXPECT_EQ(json::write(r.get("inputs").get(c.symbol)), c.bound) << c.question << "\n" << text;
        }
    }
    // A bound that is not a whole number is no count, and a probability that
    // is given ("= 0.05") is not the one asked: neither is solved.
    for (const char* q : {"Calls arrive at a rate of 3 per hour (Poisson). Find P(X > 2.5).",
                          "Normal with sd 3 and P(X > 25) = 0.05: find the mean.",
                          "X ~ Bin(0.3, 20), P(X <= 6)"}) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << q << "\n" << json::write(r);
    }
}

// A probability statement names its variable by any capital letter ("P(T >
// 700)" for a lifetime, "P(W < 2)" for a wait) or a sample mean written
// x-bar; the side it states says which probability is asked.
TEST(ProbabilityStatements, ProbabilityStatementsWithTheirOwnLetters) {
    const ReplyCase cases[] = {
        {"Component lifetimes are exponential with mean 800 hours. Find P(T > 1000).", "SOLVED",
         "exponential_probability_above", R"({"x":1000,"mean":800})"},
        {"Waiting times W are exponential with rate 0.5 per minute. What is P(W < 3)?", "SOLVED",
         "exponential_probability_below", R"({"x":3,"rate":0.5})"},
        {"mu = 75, sigma = 12, n = 36: P(x-bar > 78)?", "SOLVED", "sample_mean_probability_above",
         R"({"x":78,"mu":75,"sigma":12,"n":36})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "P(...) = ?" asks for the probability rather than giving it; a family
// written as "X ~ Exp(...)" rules out capabilities of other families; and a
// question of symbols alone does not say that λ is an exponential rate.
TEST(ProbabilityStatements, ProbabilityStatementsAskedWithAnEqualsSign) {
    const ReplyCase cases[] = {
        {"X ~ N(μ = 40, σ = 5). P(X > 47) = ?", "SOLVED", "normal_probability_above", R"({"x":47,"mu":40,"sigma":5})"},
        {"X ~ N(μ = 20, σ = 3). P(17 < X < 26) = ?", "SOLVED", "normal_probability_between",
         R"({"a":17,"b":26,"mu":20,"sigma":3})"},
        {"X ~ Bin(n = 12, p = 0.25). P(X = 3) = ?", "SOLVED", "binomial_exactly", R"({"n":12,"k":3,"p":0.25})"},
        {"T ~ Exp(λ = 0.2 per minute). P(T > 6) = ?", "SOLVED", "exponential_probability_above",
         R"({"x":6,"rate":0.2})"},
        {"λ = 3, P(X ≤ 2) = ?", "NEEDS_INPUT", nullptr, nullptr},
        {"P(X > 25) = 0.05 for a normal with sd 4; find the mean", "NEEDS_INPUT", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) {
        const json::Value r = answer_question(statistics_model(), c.question);
        const std::string text = json::write(r);
        EXPECT_EQ(r.get("outcome").as_string(), c.outcome) << c.question << "\n" << text;
        if (c.capability) { EXPECT_EQ(r.get("capability").as_string(), c.capability) << c.question << "\n" << text; }
        if (c.inputs) { EXPECT_EQ(json::write(r.get("inputs")), c.inputs) << c.question << "\n" << text; }
    }
}

// A probability statement may name its variable in words ("P(life > 45000)",
// "P(sample mean < 248)") and close with a unit; its side says which
// probability is asked, as with a letter.
TEST(ProbabilityStatements, ProbabilityStatementsNamingTheirVariableInWords) {
    const ReplyCase cases[] = {
        {"Tyre lives are normal with mean 40000 km and sd 3000 km. Find P(life > 45000).", "SOLVED",
         "normal_probability_above", R"({"x":45000,"mu":40000,"sigma":3000})"},
        {"Waiting times are normal with mean 12 min and sd 3 min. What is P(wait < 7 min)?", "SOLVED",
         "normal_probability_below", R"({"x":7,"mu":12,"sigma":3})"},
        {"Fill weights have mean 250 g and sd 6 g; for 16 packs find P(sample mean < 248).", "SOLVED",
         "sample_mean_probability_below", R"({"x":248,"mu":250,"sigma":6,"n":16})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Find t with P(T < t) = 0.90": the variable's letter in small, bounding a
// stated chance to its left, is the cut-off asked, whatever the letter. The
// upper tail is not read so and stays doubted.
TEST(ProbabilityStatements, BoundOfAStatedChanceIsAsked) {
    const ReplyCase cases[] = {
        {"T ~ Normal(mu = 17, sd = 4.5). Find t such that P(T < t) = 0.95", "SOLVED", "inverse_normal",
         R"({"p":0.95,"mu":17,"sigma":4.5})"},
        {"W ~ Normal(mu = 70, sd = 9). Find w such that P(W <= w) = 0.25", "SOLVED", "inverse_normal",
         R"({"p":0.25,"mu":70,"sigma":9})"},
        {"T ~ Normal(mu = 17, sd = 4.5). Find t such that P(T > t) = 0.95", "NEEDS_INPUT", "inverse_normal", nullptr},
        {"T ~ Normal(mu = 17, sd = 4.5). Find P(T < 20)", "SOLVED", "normal_probability_below",
         R"({"x":20,"mu":17,"sigma":4.5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "x = 1, 2, 5 with P(X = x) = 0.2, 0.5, 0.3": the list after a probability
// statement is the chances, the other list the values. A list after it that
// holds no chances ("P(X = x) = 2, 5, 3") is not so told.
TEST(ProbabilityStatements, ChancesAfterAProbabilityStatement) {
    const ReplyCase cases[] = {
        {"E(X) and Var(X) for x = 1, 2, 5 with P(X = x) = 0.2, 0.5, 0.3", "SOLVED", "discrete_random_variable",
         R"({"x":[1,2,5],"p":[0.2,0.5,0.3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved("E(X) and Var(X) for x = 1, 2, 5 with P(X = x) = 2, 5, 3");
}

// "the probability that 5 or more come" asks about a count, which states no
// chance: a count at a rate is still the Poisson setting.
TEST(ProbabilityStatements, CountAskedAfterProbabilityThat) {
    const ReplyCase cases[] = {
        {"A help desk gets about 2.5 calls a minute. What is the probability that 5 or more come in one minute?",
         "SOLVED", "poisson_at_least", R"({"lam":2.5,"k":5})"},
        // Near miss: a chance per call is a trial's.
        {"Each call has probability 0.2 of being a complaint. What is the probability that 5 or more of 12 calls are "
         "complaints?",
         "SOLVED", "binomial_at_least", R"({"n":12,"k":5,"p":0.2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "M ~ Po(λ = 1.3)", "Y ~ Geom(p = 0.2)", "Bin(n = 12, p = 0.4)": a family's
// parameters may be written with their symbols and still say the family; a
// named pair in another order than the family's is not read blindly.
TEST(ProbabilityStatements, FamilyParametersWrittenWithTheirSymbols) {
    const ReplyCase cases[] = {
        {"Let M ~ Po(\u03bb = 1.3). Find P(M = 2).", "SOLVED", "poisson_exactly", R"({"lam":1.3,"k":2})"},
        {"Y ~ Geom(p = 0.2), counting trials up to the first success. Find P(Y = 4).", "SOLVED", "geometric_probability",
         R"({"p":0.2,"k":4})"},
        {"Let W ~ Bin(n = 12, p = 0.4). Find P(W \u2264 5).", "SOLVED", "binomial_at_most", R"({"n":12,"k":5,"p":0.4})"},
        // Near miss: the parameters named out of the family's order.
        {"Let W ~ Bin(p = 0.4, n = 12). Find P(W \u2264 5).", "NEEDS_INPUT", "binomial_at_most", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "X ~ NB(4, 0.3)", "T ~ NegBin(r = 3, p = 0.5)", "X ~ G(0.3)": the negative
// binomial's and the geometric's short names after a tilde give their
// parameters in the written order; parameters that are no count and chance
// are not read, and a short name of another family keeps its own.
TEST(ProbabilityStatements, WaitingFamiliesWrittenByShortNames) {
    const ReplyCase cases[] = {
        {"X ~ NB(4, 0.3), the trial on which the 4th success comes. Find P(X = 9).", "SOLVED",
         "negative_binomial_probability", R"({"r":4,"p":0.3,"n":9})"},
        {"T ~ NegBin(r = 3, p = 0.5). Find P(T = 6).", "SOLVED", "negative_binomial_probability", R"({"r":3,"p":0.5,"n":6})"},
        {"X ~ G(0.3), the number of trials up to the first success. Find P(X = 3).", "SOLVED", "geometric_probability",
         R"({"p":0.3,"k":3})"},
        {"X ~ B(10, 0.3). Find P(X = 4).", "SOLVED", "binomial_exactly", R"({"n":10,"k":4,"p":0.3})"},
        // Near miss: a chance above one is no negative binomial parameter.
        {"X ~ NB(4, 1.3), the trial on which the 4th success comes. Find P(X = 9).", "NEEDS_INPUT",
         "negative_binomial_probability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "X ~ NB(2, 0.6). Find P(X = 5).", "Y ~ Geo(1/4), P(Y <= 2)": a waiting family
// written by its short name alone, with nothing said in words, asks for its
// probability at the bound; the variable is the input no parameter takes (the
// trial number), a chance may be a fraction, and a bound at most asks for the
// cumulative chance where the capability gives one. A bound above, or a
// cumulative bound of a family that gives none, is not read.
TEST(ProbabilityStatements, WaitingFamiliesByShortNameAlone) {
    const ReplyCase cases[] = {
        {"X ~ NB(2, 0.6). Find P(X = 5).", "SOLVED", "negative_binomial_probability", R"({"r":2,"p":0.6,"n":5})"},
        {"Suppose T ~ NB(5, 0.5); what is P(T = 8)?", "SOLVED", "negative_binomial_probability", R"({"r":5,"p":0.5,"n":8})"},
        {"Y ~ Geo(0.15). Calculate P(Y = 6).", "SOLVED", "geometric_probability", R"({"p":0.15,"k":6})"},
        {"Y~Geo(1/4); P(Y=3)=?", "SOLVED", "geometric_probability", R"({"p":0.25,"k":3})"},
        {"X ~ Geo(0.4). Find P(X <= 2).", "SOLVED", "geometric_probability", R"({"p":0.4,"k":2})"},
        {"X ~ Geo(0.4). Find P(X < 5).", "SOLVED", "geometric_probability", R"({"p":0.4,"k":4})"},
        {"X ~ B(12, 1/3). Find P(X = 2).", "SOLVED", "binomial_exactly", R"({"n":12,"k":2,"p":0.3333333333333333})"},
        // Near misses: an upper tail, and a cumulative bound of a family that gives none.
        {"X ~ Geo(0.4). Find P(X > 2).", "NEEDS_INPUT", "geometric_probability", nullptr},
        {"X ~ NB(2, 0.6). Find P(X <= 5).", "NEEDS_INPUT", "negative_binomial_probability", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    // The bound at most asks for the cumulative chance, not the point one.
    const json::Value r = answer_question(statistics_model(), "X ~ Geo(0.4). Find P(X <= 2).");
    EXPECT_EQ(r.get("target").as_string(), "cumulative") << json::write(r);
}

// "a standard normal variable": the standard member of the family has mean
// 0 and standard deviation 1; a mean and deviation stated beside it stay.
TEST(ProbabilityStatements, TheStandardMemberOfTheFamily) {
    const ReplyCase cases[] = {
        {"how much probability that standard normal variable is less than -1.3", "SOLVED", "normal_probability_below",
         R"({"x":-1.3,"mu":0.0,"sigma":1.0})"},
        {"For the standard normal curve, what is the chance that a value lies between -0.5 and 1.5?", "SOLVED",
         "normal_probability_between", R"({"a":-0.5,"b":1.5,"mu":0.0,"sigma":1.0})"},
        {"Heights are normal with mean 170 and sd 8. Using the standard normal table, find the chance a height is "
         "above 180.",
         "SOLVED", "normal_probability_above", R"({"x":180,"mu":170,"sigma":8})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "N(μ = 100, σ² = 225)", "N(65, 10^2)", "N(42, σ²)": a normal's spread named
// as the variance gives its root as the deviation, a power of ten squared is
// the ten, and a spread named without a value leaves it to be asked.
TEST(ProbabilityStatements, ANormalsSpreadWrittenAsAVariance) {
    const ReplyCase cases[] = {
        {"X ~ N(μ = 70, σ² = 16). P(X < 64) = ?", "SOLVED", "normal_probability_below", R"({"x":64,"mu":70,"sigma":4})"},
        {"Y ~ N(mu = 12, sigma^2 = 9); find P(Y > 15).", "SOLVED", "normal_probability_above",
         R"({"x":15,"mu":12,"sigma":3})"},
        {"X ~ N(80, 10^2). Find P(70 < X < 95).", "SOLVED", "normal_probability_between",
         R"({"a":70,"b":95,"mu":80,"sigma":10})"},
        {"Let X ~ N(30, σ²). Find P(X ≤ 27).", "NEEDS_INPUT", "normal_probability_below", R"({"x":27,"mu":30})"},
        // Near misses: a spread named as the deviation is that deviation; a bare
        // number may be either, so it stays in doubt.
        {"X ~ N(μ = 70, σ = 16). P(X < 64) = ?", "SOLVED", "normal_probability_below", R"({"x":64,"mu":70,"sigma":16})"},
        {"X ~ N(70, 16). P(X < 64) = ?", "NEEDS_INPUT", "normal_probability_below", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "X ~ N(70, 10²), n = 25, P(X̄ < 67)": the normal written by its letter gives
// the mean and spread of each value that the mean of n values is drawn from.
// Near miss: without a sample, the chance is of one value.
TEST(ProbabilityStatements, ASampleMeanDrawnFromAWrittenNormal) {
    const ReplyCase cases[] = {
        {"X ~ N(120, 15²), n = 36. Find P(X̄ > 124).", "SOLVED", "sample_mean_probability_above",
         R"({"x":124,"mu":120,"sigma":15,"n":36})"},
        {"Y ~ N(8, 2^2). A random sample of 16 is taken. Find P(Ybar < 7.5).", "SOLVED", "sample_mean_probability_below",
         R"({"x":7.5,"mu":8,"sigma":2,"n":16})"},
        {"Y ~ N(8, 2^2). Find P(Y < 7.5).", "SOLVED", "normal_probability_below", R"({"x":7.5,"mu":8,"sigma":2})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
