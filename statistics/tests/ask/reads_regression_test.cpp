// How the question reader reads correlation and regression: the response and
// the predictors, the point a prediction is asked at, and the words and
// symbols of a fitted line.
#include "ask_cases.h"

namespace qv::stats {
namespace {

// "x1 = (2, 4, ...), x2 = (1, 3, ...), y = (...)": predictors' columns written
// in parentheses are the matrix of predictors, as in brackets; columns of
// unequal length make none.
TEST(Regression, PredictorColumnsInParentheses) {
    const ReplyCase cases[] = {
        {"x1 = (2, 4, 6, 8, 10), x2 = (1, 3, 2, 5, 4), y = (7.2, 9.8, 12.1, 15.9, 16.4). Multiple regression of y on x1 "
         "and x2.",
         "SOLVED", "multiple_linear_regression", R"({"X":[[2,1],[4,3],[6,2],[8,5],[10,4]],"y":[7.2,9.8,12.1,15.9,16.4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
    expect_not_solved(
        "x1 = (2, 4, 6, 8, 10), x2 = (1, 3, 2, 5), y = (7.2, 9.8, 12.1, 15.9, 16.4). Multiple regression of y on x1 and x2.");
}

// "of 6 orchards": a count as large as the pairs counts them, so the one
// point the question asks to predict at is read beside it.
TEST(Regression, CountOfThePairsBesidePredictionPoint) {
    const ReplyCase cases[] = {
        {"Rainfall (mm) and apple yield (t) of 6 orchards: rainfall 50, 60, 70, 80, 90, 100; yield 10, 12, 15, "
         "16, 19, 21. Using the least-squares line, predict the yield of an orchard with 75 mm of rain.",
         "SOLVED", "regression_prediction", R"({"x":[50,60,70,80,90,100],"y":[10,12,15,16,19,21],"x0":75})"},
        // Two other numbers beside the count: which is the point stays open.
        {"Rainfall (mm) and apple yield (t) of 6 orchards: rainfall 50, 60, 70, 80, 90, 100; yield 10, 12, 15, "
         "16, 19, 21. Using the least-squares line, predict the yield at 75 mm and at 85 mm.",
         "NEEDS_INPUT", "simple_linear_regression", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the correlation between study time and attendance percentage": a
// variable of the paired data named by what it measures asks for no
// percentage; the plain correlation is Pearson's.
TEST(Regression, PercentageNamingAPairedVariable) {
    const ReplyCase cases[] = {
        {"What is the correlation between weekly study time and attendance percentage? Five pupils studied 1, 3, 4, "
         "6, 8 hours and attended 70, 78, 85, 88, 95 percent.",
         "SOLVED", "pearson_correlation", R"({"x":[1,3,4,6,8],"y":[70,78,85,88,95]})"},
        // Ranks asked for still choose Spearman.
        {"What is the Spearman correlation between weekly study time and attendance percentage? Five pupils studied "
         "1, 3, 4, 6, 8 hours and attended 70, 78, 85, 88, 95 percent.",
         "SOLVED", "spearman_correlation", R"({"x":[1,3,4,6,8],"y":[70,78,85,88,95]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "regress sales on price and advertising": the verb with "on" asks a
// regression for its fit; the data alone, with no such words, does not.
TEST(Regression, RegressOnAsksForTheFit) {
    const ReplyCase cases[] = {
        {"regress sales on price and advertising: sales = 20, 24, 23, 29, 31, 35; price = 5, 4, 5, 3, 3, 2; "
         "advertising = 1, 2, 2, 3, 4, 4",
         "SOLVED", "multiple_linear_regression",
         R"({"X":[[5,1],[4,2],[5,2],[3,3],[3,4],[2,4]],"y":[20,24,23,29,31,35]})"},
        // A named result is still that result.
        {"regress sales on price and advertising: sales = 20, 24, 23, 29, 31, 35; price = 5, 4, 5, 3, 3, 2; "
         "advertising = 1, 2, 2, 3, 4, 4. What is the F statistic?",
         "SOLVED", "multiple_linear_regression",
         R"({"X":[[5,1],[4,2],[5,2],[3,3],[3,4],[2,4]],"y":[20,24,23,29,31,35]})"},
        // One predictor is a simple regression, and a point to predict at asks the prediction.
        {"regress y on x: x = 1, 2, 3, 4, 5; y = 2, 4, 5, 4, 6", "SOLVED", "simple_linear_regression",
         R"({"x":[1,2,3,4,5],"y":[2,4,5,4,6]})"},
        {"regress y on x: x = 1, 2, 3, 4, 5; y = 2, 4, 5, 4, 6, then predict y at x = 7", "SOLVED",
         "regression_prediction", R"({"x":[1,2,3,4,5],"y":[2,4,5,4,6],"x0":7})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "the regression of weight on age", "predict the bill from the
// temperature": the list led up to by the response's words is y, whichever
// is written first; words that point at neither list, or at both, leave the
// written order.
TEST(Regression, ResponseNamedBeforeItsList) {
    struct Case {
        const char* question;
        const char* capability;
        const char* inputs;
        bool solved;
    };
    const Case cases[] = {
        {"Litter weights (kg) 1.2, 1.9, 2.7, 3.1, 3.8 at ages in days 3, 6, 9, 12, 15. Using the regression of "
         "weight on age, what weight is predicted at 18 days?",
         "regression_prediction", R"({"x":[3,6,9,12,15],"y":[1.2,1.9,2.7,3.1,3.8],"x0":18})", false},
        {"Heating costs: 310, 270, 220, 180, 150. Frost nights: 14, 11, 8, 5, 2. Fit a least squares line to "
         "predict heating cost from frost nights.",
         "simple_linear_regression", R"({"x":[14,11,8,5,2],"y":[310,270,220,180,150]})", true},
        // Written in the regression's own order: it stays.
        {"Ages in days 3, 6, 9, 12, 15 and litter weights (kg) 1.2, 1.9, 2.7, 3.1, 3.8. Regress weight on age.",
         "simple_linear_regression", R"({"x":[3,6,9,12,15],"y":[1.2,1.9,2.7,3.1,3.8]})", false},
        // A correlation takes either order: the written one serves.
        {"Litter weights 1.2, 1.9, 2.7, 3.1, 3.8 at ages 3, 6, 9, 12, 15. Find the Pearson correlation of weight "
         "and age.",
         "pearson_correlation", R"({"x":[1.2,1.9,2.7,3.1,3.8],"y":[3,6,9,12,15]})", true},
    };
    for (const Case& c : cases) expect_request(c.question, c.capability, c.inputs, c.solved);
}

// "the Durbin-Watson d": the statistic's usual letter names it.
TEST(Regression, DurbinWatsonStatisticByItsLetter) {
    const ReplyCase cases[] = {
        {"Residuals of my sales model, in week order: 1.2, 0.8, -0.3, -1.1, -0.6, 0.4, 1.0, -0.2, -0.9, 0.5. "
         "Compute the Durbin-Watson d.",
         "SOLVED", "durbin_watson", R"({"residuals":[1.2,0.8,-0.3,-1.1,-0.6,0.4,1.0,-0.2,-0.9,0.5]})"},
        // Another letter still names no result of it.
        {"Residuals of my sales model, in week order: 1.2, 0.8, -0.3, -1.1, -0.6, 0.4, 1.0, -0.2, -0.9, 0.5. "
         "Compute the Durbin-Watson k.",
         "NEEDS_INPUT", "durbin_watson", R"({"residuals":[1.2,0.8,-0.3,-1.1,-0.6,0.4,1.0,-0.2,-0.9,0.5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "τ_b = ?", "r_s = ?": the usual symbols of the rank correlations name them;
// a bare "r" stays Pearson's.
TEST(Regression, RankCorrelationSymbols) {
    const ReplyCase cases[] = {
        {"τ_b for x = (7, 2, 9, 4, 5, 1), y = (15, 8, 20, 11, 9, 3)?", "SOLVED", "kendall_tau",
         R"({"x":[7,2,9,4,5,1],"y":[15,8,20,11,9,3]})"},
        {"r_s for x = (7, 2, 9, 4, 5, 1), y = (15, 8, 20, 11, 9, 3)?", "SOLVED", "spearman_correlation",
         R"({"x":[7,2,9,4,5,1],"y":[15,8,20,11,9,3]})"},
        {"x = (7, 2, 9, 4, 5, 1), y = (15, 8, 20, 11, 9, 3): r = ?", nullptr, "pearson_correlation",
         R"({"x":[7,2,9,4,5,1],"y":[15,8,20,11,9,3]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A question of what or how much, or a verb of estimating, holding the one
// number left beside two paired lists asks for the line's value at it; the
// line's own results, or a count of the pairs, do not.
TEST(Regression, PointAskedInAQuestionOfWhatOrHowMuch) {
    const ReplyCase cases[] = {
        {"Floor area 50, 65, 80, 95, 110 and rent 700, 820, 950, 1090, 1200. What rent does the regression line "
         "give for a flat of 90?",
         "SOLVED", "regression_prediction", R"({"x":[50,65,80,95,110],"y":[700,820,950,1090,1200],"x0":90})"},
        {"Machine ages 2, 3, 5, 6, 8 and repair costs 120, 150, 210, 230, 300. What repair cost for a 4-year-old "
         "machine from the least-squares line?",
         "SOLVED", "regression_prediction", R"({"x":[2,3,5,6,8],"y":[120,150,210,230,300],"x0":4})"},
        {"Machine ages 2, 3, 5, 6, 8 and repair costs 120, 150, 210, 230, 300. Fit a least-squares line and use it "
         "to estimate the cost for a 7-year-old machine.",
         "SOLVED", "regression_prediction", R"({"x":[2,3,5,6,8],"y":[120,150,210,230,300],"x0":7})"},
        // The line's own results, or the number of pairs, are no point.
        {"Machine ages 2, 3, 5, 6, 8 and repair costs 120, 150, 210, 230, 300. What is the slope of the "
         "least-squares line for these 5 machines?",
         "SOLVED", "simple_linear_regression", R"({"x":[2,3,5,6,8],"y":[120,150,210,230,300]})"},
        {"Machine ages 2, 3, 5, 6, 8 and repair costs 120, 150, 210, 230, 300. Estimate the least-squares line.",
         "SOLVED", "simple_linear_regression", R"({"x":[2,3,5,6,8],"y":[120,150,210,230,300]})"},
        {"What is the mean of 4, 8, 15, 16?", "SOLVED", "mean", R"({"x":[4,8,15,16]})"},
        // The point set in a condition before the asking word.
        {"Machine ages 2, 3, 5, 6, 8 and repair costs 120, 150, 210, 230, 300. If a machine is 4 years old, about "
         "what should its repairs cost, going by a straight line through these?",
         "SOLVED", "regression_prediction", R"({"x":[2,3,5,6,8],"y":[120,150,210,230,300],"x0":4})"},
        // Near miss: a condition on the data, with the line's own result asked, is no point.
        {"Machine ages 2, 3, 5, 6, 8 and repair costs 120, 150, 210, 230, 300. If all 5 machines are kept, what is "
         "the slope of the least-squares line?",
         "SOLVED", "simple_linear_regression", R"({"x":[2,3,5,6,8],"y":[120,150,210,230,300]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Rows of three values for a multiple regression: the column of the
// response is the one the question names as the response, by the names over
// the rows or by naming it after (or before) every predictor; a response
// named between the predictors leaves the rows whole.
TEST(Regression, ResponseColumnOfRowsNamedByTheQuestion) {
    const ReplyCase cases[] = {
        {"For 6 shops I noted floor space, staff and monthly profit: (40, 3, 12), (55, 4, 15), (30, 2, 9), "
         "(70, 5, 21), (45, 3, 13), (60, 6, 19). Run a multiple regression of profit on floor space and staff.",
         "SOLVED", "multiple_linear_regression",
         R"({"X":[[40,3],[55,4],[30,2],[70,5],[45,3],[60,6]],"y":[12,15,9,21,13,19]})"},
        {"Multiple regression, predicting rent (in euros) from size and age. Flats as (rent, size, age): "
         "(900, 60, 10), (1200, 85, 5), (700, 45, 30), (1000, 70, 20), (1400, 95, 2).",
         "SOLVED", "multiple_linear_regression",
         R"({"X":[[60,10],[85,5],[45,30],[70,20],[95,2]],"y":[900,1200,700,1000,1400]})"},
        {"Multiple regression: the yield is predicted from water and light. Plot 1: 5, 20, 14; plot 2: 7, 25, 18; "
         "plot 3: 4, 15, 11; plot 4: 8, 30, 21; plot 5: 6, 22, 16. Each plot gives yield, then water, then light.",
         "NEEDS_INPUT", "multiple_linear_regression", "{}"},
        // The order of the variables told only after the rows, or the response
        // named between the predictors: no column is taken for it.
        {"For 6 shops I noted floor space, monthly profit and staff: (40, 12, 3), (55, 15, 4), (30, 9, 2), "
         "(70, 21, 5), (45, 13, 3), (60, 19, 6). Run a multiple regression of profit on floor space and staff.",
         "NEEDS_INPUT", "multiple_linear_regression", R"({"X":[[40,12,3],[55,15,4],[30,9,2],[70,21,5],[45,13,3],[60,19,6]]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Y is predicted from A and B", "Y ~ A + B": the response of lists named
// one by one is the one the sentence names first.
TEST(Regression, ResponseNamedByPassiveOrFormula) {
    const ReplyCase cases[] = {
        {"Multiple regression: crop height is predicted from water and light. Water 5, 7, 4, 8, 6; light 20, 25, "
         "15, 30, 22; height 14, 18, 11, 21, 16.",
         "SOLVED", "multiple_linear_regression",
         R"({"X":[[5,20],[7,25],[4,15],[8,30],[6,22]],"y":[14,18,11,21,16]})"},
        {"Water 5, 7, 4, 8, 6; height 14, 18, 11, 21, 16; light 20, 25, 15, 30, 22. Fit the multiple regression "
         "height ~ water + light.",
         nullptr, "multiple_linear_regression",
         R"({"X":[[5,20],[7,25],[4,15],[8,30],[6,22]],"y":[14,18,11,21,16]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "predcit", "perdict": the verb of predicting with two keys swapped still
// asks for the line's value at the point; a misspelt line asked for its
// slope is no prediction.
TEST(Regression, MisspeltVerbOfPredicting) {
    const ReplyCase cases[] = {
        {"use the regresion line to predcit sales for a budget of 9. budgets 2, 4, 6, 8, 10; sales 12, 17, 22, 26, 31",
         "SOLVED", "regression_prediction", R"({"x":[2,4,6,8,10],"y":[12,17,22,26,31],"x0":9})"},
        {"perdict the weight of a 170 cm person from the least squares line: heights 150 160 165 175 180, weights 50 "
         "57 60 70 74",
         "SOLVED", "regression_prediction", R"({"x":[150,160,165,175,180],"y":[50,57,60,70,74],"x0":170})"},
        {"find the slope of the regresion line: budgets 2, 4, 6, 8, 10; sales 12, 17, 22, 26, 31", "SOLVED",
         "simple_linear_regression", R"({"x":[2,4,6,8,10],"y":[12,17,22,26,31]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A stated correlation named with a slip of the keys ("corelation",
// "coefficent") or its short "corr" is still the sample correlation; "is it
// positive?", "significantly negative" asked of it is the side of the test;
// without such a question the test stays two-sided.
TEST(Regression, StatedCorrelationMisspeltAndItsSignAsked) {
    const ReplyCase cases[] = {
        {"signifcance of a corelation of 0.55 with 20 paired observations?", "SOLVED", "correlation_t_test",
         R"({"r":0.55,"n":20})"},
        {"is a corr of 0.31 with 40 pairs significant?", "SOLVED", "correlation_t_test", R"({"r":0.31,"n":40})"},
        {"a correlation coefficent of 0.28 from 90 pairs: is it positive?", "SOLVED", "correlation_t_test",
         R"({"r":0.28,"n":90,"alternative":"greater"})"},
        {"Is a correlation of -0.24 over 70 pairs significantly negative?", "SOLVED", "correlation_t_test",
         R"({"r":-0.24,"n":70,"alternative":"less"})"},
        // No sign asked: two-sided, the default.
        {"Is a correlation of -0.24 over 70 pairs significant?", "SOLVED", "correlation_t_test",
         R"({"r":-0.24,"n":70})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "y = [...]; x1 = [...]; x2 = [...]": bracketed lists named x1, x2, ... are
// the predictors' columns even when y was read first; one such list, or lists
// of unequal length, make no matrix.
TEST(Regression, BracketedPredictorListsMakeTheMatrix) {
    const ReplyCase cases[] = {
        {"y = [20, 24, 30, 33, 41]; x1 = [2, 3, 5, 6, 8]; x2 = [7, 5, 6, 3, 4]. Regression coefficients of y on x1 "
         "and x2?",
         "SOLVED", "multiple_linear_regression", R"({"X":[[2,7],[3,5],[5,6],[6,3],[8,4]],"y":[20,24,30,33,41]})"},
        {"y = [20, 24, 30, 33, 41, 45]; x1 = [2, 3, 5, 6, 8, 9]; x2 = [7, 5, 6, 3, 4, 2]; x3 = [1, 0, 1, 1, 0, 1]. "
         "Report the adjusted R squared of the multiple regression.",
         "SOLVED", "multiple_linear_regression",
         R"({"X":[[2,7,1],[3,5,0],[5,6,1],[6,3,1],[8,4,0],[9,2,1]],"y":[20,24,30,33,41,45]})"},
        {"y = [20, 24, 30, 33, 41]; x1 = [2, 3, 5, 6, 8]. Fit a multiple regression.", "NEEDS_INPUT",
         "multiple_linear_regression", R"({"y":[20,24,30,33,41]})"},
        {"y = [20, 24, 30, 33, 41]; x1 = [2, 3, 5, 6, 8]; x2 = [7, 5, 6]. Fit a multiple regression.", "NEEDS_INPUT",
         "multiple_linear_regression", R"({"y":[20,24,30,33,41]})"},
        {"x = [2, 3, 5, 6, 8]; y = [20, 24, 30, 33, 41]. What is the slope of the least squares line?", "SOLVED",
         "simple_linear_regression", R"({"x":[2,3,5,6,8],"y":[20,24,30,33,41]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "R²" asked: the R squared of a fitted line or model, not an unknown symbol.
TEST(Regression, RSquaredSymbolIsAsked) {
    const ReplyCase cases[] = {
        {"x = [2, 3, 5, 6, 8]; y = [20, 24, 30, 33, 41]. What is R² of the least squares line?", "SOLVED",
         "simple_linear_regression", R"({"x":[2,3,5,6,8],"y":[20,24,30,33,41]})"},
        {"y = [20, 24, 30, 33, 41]; x1 = [2, 3, 5, 6, 8]; x2 = [7, 5, 6, 3, 4]. Fit y = b0 + b1·x1 + b2·x2; R²?",
         nullptr, "multiple_linear_regression", R"({"X":[[2,7],[3,5],[5,6],[6,3],[8,4]],"y":[20,24,30,33,41]})"},
        {"y = [20, 24, 30, 33, 41]; x1 = [2, 3, 5, 6, 8]; x2 = [7, 5, 6, 3, 4]. Multiple regression of y on x1 and "
         "x2: what is R²?",
         "SOLVED", "multiple_linear_regression", R"({"X":[[2,7],[3,5],[5,6],[6,3],[8,4]],"y":[20,24,30,33,41]})"},
        // A correlation asked as r stays a correlation.
        {"x = [2, 3, 5, 6, 8]; y = [20, 24, 30, 33, 41]. What is the Pearson correlation r?", "SOLVED",
         "pearson_correlation", R"({"x":[2,3,5,6,8],"y":[20,24,30,33,41]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Everyday words for the method: "fit a straight line", "the Pearson
// correlation" of an interval, "each arm of a trial" for a group.
TEST(Regression, EverydayWordsOfTheMethod) {
    const ReplyCase cases[] = {
        {"does the age of a bike explain its price? age 1, 2, 3, 5, 7 and price 900, 800, 650, 500, 300. fit a "
         "straight line please",
         "SOLVED", "simple_linear_regression", R"({"x":[1,2,3,5,7],"y":[900,800,650,500,300]})"},
        {"Temperatures 10, 12, 15, 18, 20 and sales 40, 45, 52, 60, 66: fit a straight line and predict sales at 16 "
         "degrees",
         "SOLVED", "regression_prediction", R"({"x":[10,12,15,18,20],"y":[40,45,52,60,66],"x0":16})"},
        {"90% confidence interval for the Pearson correlation of x 1 2 3 4 5 6 and y 2 4 5 4 6 8", "SOLVED",
         "correlation_confidence_interval", R"({"x":[1,2,3,4,5,6],"y":[2,4,5,4,6,8],"confidence":0.9})"},
        // Without an interval the Pearson correlation is the coefficient.
        {"what is the Pearson correlation of x 1 2 3 4 5 6 and y 2 4 5 4 6 8?", "SOLVED", "pearson_correlation",
         R"({"x":[1,2,3,4,5,6],"y":[2,4,5,4,6,8]})"},
        {"how many patients do I need in each arm of the trial for 90% power to detect d = 0.4 at 5% significance?",
         "SOLVED", "sample_size_two_means", R"({"d":0.4,"alpha":0.05,"power":0.9})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "ŷ at x0 = 12": the fitted value asked by its symbol.
TEST(Regression, FittedValueAskedBySymbol) {
    const ReplyCase cases[] = {
        {"x = {2, 4, 6, 8, 10}, y = {3.1, 5.2, 6.8, 9.1, 11.0}; ŷ at x0 = 12 from the least squares line", "SOLVED",
         "regression_prediction", R"({"x":[2,4,6,8,10],"y":[3.1,5.2,6.8,9.1,11.0],"x0":12})"},
        // With no x0 the slope of the line is asked.
        {"x = {1, 2, 3, 4, 5}, y = {2, 4, 5, 4, 6}; slope of the least squares line", "SOLVED",
         "simple_linear_regression", R"({"x":[1,2,3,4,5],"y":[2,4,5,4,6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "for the years 2012 to 2017", "in weeks 1 to 5": a run of periods given by
// its first and last, as many as the values, is the first variable.
TEST(Regression, RunOfPeriodsByItsEndsIsTheFirstList) {
    const ReplyCase cases[] = {
        {"Rainfall for the years 2012 to 2017 was 710, 682, 695, 650, 640 and 622 mm. Fit the least squares line of "
         "rainfall on year.",
         "SOLVED", "simple_linear_regression", R"({"x":[2012,2013,2014,2015,2016,2017],"y":[710,682,695,650,640,622]})"},
        {"My times in weeks 1 to 5 were 31.2, 30.5, 30.1, 29.4, 29.0 minutes. What does the least squares line "
         "predict for week 7?",
         "SOLVED", "regression_prediction", R"({"x":[1,2,3,4,5],"y":[31.2,30.5,30.1,29.4,29.0],"x0":7})"},
        // The run and the values disagree in number: the run is not read so.
        {"My times in weeks 1 to 4 were 31.2, 30.5, 30.1, 29.4, 29.0 minutes. What is the slope of the least squares "
         "line?",
         "NEEDS_INPUT", "simple_linear_regression", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "day 1 4.1, day 2 4.6, ...", "2019 51.2, 2020 53.0, ...": each value after
// the period it belongs to, the periods counting up by one.
TEST(Regression, ValuesEachAfterTheirPeriod) {
    const ReplyCase cases[] = {
        {"my resting pulse: day 1 72, day 2 70, day 3 69, day 4 67, day 5 66. slope of the least squares line of "
         "pulse on day?",
         "SOLVED", "simple_linear_regression", R"({"x":[1,2,3,4,5],"y":[72,70,69,67,66]})"},
        {"Members of our club: 2019 51, 2020 53, 2021 58, 2022 60. Fit a least squares line of members on year.",
         "SOLVED", "simple_linear_regression", R"({"x":[2019,2020,2021,2022],"y":[51,53,58,60]})"},
        // Two values after each period: no pairs of a period and a value.
        {"day 1 72 80, day 2 70 78, day 3 69 77: slope of the least squares line", "NEEDS_INPUT",
         "simple_linear_regression", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "fit y = b0 + b1x", "ŷ = a + b·x": the written equation of a straight
// line in one predictor is the least squares line; a model in two
// predictors written so is not.
TEST(Regression, WrittenEquationOfALine) {
    const ReplyCase cases[] = {
        {"x = 1, 3, 5, 7, 9; y = 4.2, 6.9, 9.1, 12.2, 14.8. fit y = a + bx and give the slope's p-value", "SOLVED",
         "simple_linear_regression", R"({"x":[1,3,5,7,9],"y":[4.2,6.9,9.1,12.2,14.8]})"},
        {"x = [2, 4, 6, 8, 10], y = [11, 15, 20, 22, 27]; ŷ = b0 + b1·x; ŷ(x0 = 7) = ?", "SOLVED",
         "regression_prediction", R"({"x":[2,4,6,8,10],"y":[11,15,20,22,27],"x0":7})"},
        {"x = 1, 2, 3, 4, 5, 6; y = 3, 5, 8, 9, 12, 13. Estimate b0 and b1 in y = b0 + b1 x.", "SOLVED",
         "simple_linear_regression", R"({"x":[1,2,3,4,5,6],"y":[3,5,8,9,12,13]})"},
        // Two predictors: the model of a multiple regression.
        {"y = [10, 14, 19, 21, 26, 30]; x1 = [1, 2, 3, 4, 5, 6]; x2 = [4, 2, 5, 3, 6, 4]. Fit y = b0 + b1·x1 + "
         "b2·x2: the coefficients and R²?",
         "SOLVED", "multiple_linear_regression", R"({"X":[[1,4],[2,2],[3,5],[4,3],[5,6],[6,4]],"y":[10,14,19,21,26,30]})"},
        {"y = [10, 14, 19, 21, 26, 30]; x1 = [1, 2, 3, 4, 5, 6]; x2 = [4, 2, 5, 3, 6, 4]. Use OLS to fit y = β0 + "
         "β1x1 + β2x2 and give R².",
         "SOLVED", "multiple_linear_regression", R"({"X":[[1,4],[2,2],[3,5],[4,3],[5,6],[6,4]],"y":[10,14,19,21,26,30]})"},
        // An OLS fit of one predictor stays the line.
        {"x = 1, 2, 3, 4, 5; y = 2, 4, 5, 4, 6. OLS slope and intercept?", "SOLVED", "simple_linear_regression",
         R"({"x":[1,2,3,4,5],"y":[2,4,5,4,6]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A model formula of two predictors or more ("y ~ x1 + x2", "sales ~ price
// + ads") names the multiple regression; one predictor, or subscripted values
// of two samples, do not.
TEST(Regression, ModelFormulasNameTheMultipleRegression) {
    const ReplyCase cases[] = {
        {"y ~ x1 + x2 with y = 11, 15, 18, 24, 27, 33; x1 = 1, 2, 4, 5, 7, 8; x2 = 6, 4, 5, 2, 3, 1", nullptr,
         "multiple_linear_regression", R"({"X":[[1,6],[2,4],[4,5],[5,2],[7,3],[8,1]],"y":[11,15,18,24,27,33]})"},
        {"Fit sales ~ price + ads with sales = 20, 24, 29, 31, 35, 38; price = 5, 4, 4, 3, 2, 2; ads = 1, 2, 3, 3, "
         "4, 5",
         nullptr, "multiple_linear_regression", nullptr},
        {"two proportions: x1 = 45, n1 = 100, x2 = 30, n2 = 90", "SOLVED", "two_proportion_z_test", nullptr},
        {"regress y on x: x = 1, 2, 3, 4, 5; y = 2.1, 3.9, 6.2, 7.8, 10.1", "SOLVED", "simple_linear_regression",
         nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Two variables said to be related or associated ask whether they go
// together, which tells the test of independence from a test on related
// samples.
TEST(Regression, VariablesSaidToBeRelated) {
    const ReplyCase cases[] = {
        {"Is smoking status related to gender? Men: 30 smokers, 70 non-smokers; women: 20 smokers, 80 non-smokers.",
         "SOLVED", "chi_square_independence", R"({"table":[[30,70],[20,80]]})"},
        {"Votes by age - young: 40 yes, 25 no; middle: 35 yes, 30 no; old: 20 yes, 45 no. Are age and vote "
         "associated?",
         "SOLVED", "chi_square_independence", R"({"table":[[40,25],[35,30],[20,45]]})"},
        // "related" of the samples says nothing of two variables.
        {"Four related samples, three treatments each: 7 5 8 / 6 6 9 / 8 4 7 / 5 5 8. Is there a difference?",
         "NEEDS_INPUT", "randomized_block_anova", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// With the paired lists read, the one number left in the sentence that asks
// for a prediction is the point to predict at, whatever unit stands by it;
// two such numbers leave it open. A prediction asked of the line with no
// point stays open too, and "predicting y from x" only names the model.
TEST(Regression, ThePointAPredictionIsAskedAt) {
    const ReplyCase cases[] = {
        {"Machines aged 1, 2, 3, 4, 5 years cost 110, 135, 170, 190, 230 dollars a year to maintain. Using the "
         "least-squares line, predict the cost for a machine aged 6 years.",
         "SOLVED", "regression_prediction", R"({"x":[1,2,3,4,5],"y":[110,135,170,190,230],"x0":6})"},
        {"dose 5 10 15 20 25 mg, response 11 18 26 31 40 - with a straight line fit, what's the predicted response "
         "at 12 mg",
         "SOLVED", "regression_prediction", R"({"x":[5,10,15,20,25],"y":[11,18,26,31,40],"x0":12})"},
        {"Shelf space 2, 4, 6, 8, 10 metres; sales 30, 41, 55, 62, 75. Using the regression line, which sales can we "
         "expect with 7 or 9 metres?",
         "NEEDS_INPUT", "regression_prediction", R"({"x":[2,4,6,8,10],"y":[30,41,55,62,75]})"},
        {"Yearly sales for years 1, 2, 3, 4, 5 were 40, 44, 47, 53, 56. What will the least squares line predict?",
         "NEEDS_INPUT", "regression_prediction", R"({"x":[1,2,3,4,5],"y":[40,44,47,53,56]})"},
        {"Fit the least-squares line predicting yield from rainfall: rainfall 10, 20, 30, 40, 50; yield 3, 5, 6, 8, 9.",
         "SOLVED", "simple_linear_regression", R"({"x":[10,20,30,40,50],"y":[3,5,6,8,9]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A correlation stated as what it is or was is the sample correlation; the
// zero a side is stated against is the null, and a sign said of the
// correlation after "is" or "significantly" is the side tested.
TEST(Regression, AStatedCorrelationAndTheSideOfItsTest) {
    const ReplyCase cases[] = {
        {"Among 40 students the correlation between sleep and grades was 0.33. Test whether the population "
         "correlation is greater than zero.",
         "SOLVED", "correlation_t_test", R"({"r":0.33,"n":40,"alternative":"greater"})"},
        {"The correlation between rainfall and yield is 0.52 for 25 farms. Is that correlation significantly positive?",
         "SOLVED", "correlation_t_test", R"({"r":0.52,"n":25,"alternative":"greater"})"},
        {"A sample of 18 stores has a correlation of -0.61 between price and sales. Test whether the population "
         "correlation is negative.",
         "SOLVED", "correlation_t_test", R"({"r":-0.61,"n":18,"alternative":"less"})"},
        {"For 30 pairs the correlation is 0.41. Is it significant at a significance level of 0.05?", "SOLVED",
         "correlation_t_test", R"({"r":0.41,"n":30})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Lists for a multiple regression: the one labelled as the response (by
// "response" or the words the question regresses) is the response, the
// others its predictors' columns; with none so labelled nothing is guessed.
TEST(Regression, TheResponseAmongLabelledLists) {
    const ReplyCase cases[] = {
        {"Regress sales on price and advertising. Sales: 20, 25, 23, 30, 28; price: 5, 4, 4.5, 3, 3.5; advertising: "
         "1, 2, 2, 3, 3. Multiple regression coefficients please.",
         "SOLVED", "multiple_linear_regression", R"({"X":[[5,1],[4,2],[4.5,2],[3,3],[3.5,3]],"y":[20,25,23,30,28]})"},
        {"response 4.0 5.1 5.9 7.2 8.1, predictor A 1 2 3 4 5, predictor B 2 2 3 3 4 multiple linear regression",
         "SOLVED", "multiple_linear_regression", R"({"X":[[1,2],[2,2],[3,3],[4,3],[5,4]],"y":[4.0,5.1,5.9,7.2,8.1]})"},
        {"multiple regression: weight 50, 60, 70, 80; height 150, 160, 170, 180; age 20, 30, 40, 50", "NEEDS_INPUT",
         "multiple_linear_regression", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A verb of expecting asks for the predicted value once every input is
// read, the y list's label joined by "are" is the user's own word, and a
// value set for another symbol ("β1 = 0") is no point to predict at.
TEST(Regression, AnExpectedValueFromTheLine) {
    const ReplyCase cases[] = {
        {"In my bakery, when I bake 20, 30, 40, 50, 60 loaves the sales are 18, 27, 35, 46, 52. If I bake 45 loaves, "
         "how many sales can I expect with the regression line?",
         "SOLVED", "regression_prediction", R"({"x":[20,30,40,50,60],"y":[18,27,35,46,52],"x0":45})"},
        {"Using the least squares line of y on x, estimate y: x = 1, 2, 3, 4, 5; y = 2.1, 3.9, 6.2, 7.8, 10.1; H0: "
         "β1 = 0.",
         "NEEDS_INPUT", "regression_prediction", R"({"x":[1,2,3,4,5],"y":[2.1,3.9,6.2,7.8,10.1]})"},
        {"x = [2, 4, 6, 8], y = [7, 11, 16, 19]. From the least squares line estimate ŷ at x = 5.", "SOLVED",
         "regression_prediction", R"({"x":[2,4,6,8],"y":[7,11,16,19],"x0":5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "Are X and Y correlated?" asks for their correlation: the verb is read as
// the noun, so two stated lists are Pearson's, not out of scope.
TEST(Regression, CorrelatedAsTheVerbOfCorrelation) {
    for (const char* q : {"Are hours 2, 4, 5, 7, 9 and marks 51, 60, 58, 71, 80 correlated?",
                          "Do hours 2, 4, 5, 7, 9 and marks 51, 60, 58, 71, 80 correlate?"}) {
        const json::Value r = answer_question(statistics_model(), q);
        EXPECT_EQ(r.get("capability").as_string(), "pearson_correlation") << json::write(r);
        EXPECT_EQ(json::write(r.get("inputs")), R"({"x":[2,4,5,7,9],"y":[51,60,58,71,80]})") << q;
    }
    expect_reply("Test whether price and sales are negatively correlated: r = -0.61, n = 22.", "SOLVED",
                 "correlation_t_test", R"({"r":-0.61,"n":22,"alternative":"less"})");
    // A correlation asked of a subject another page's example shares (ice
    // cream sales) is still Pearson's; the covariance asked is the covariance.
    const ReplyCase cases[] = {
        {"Calculate the correlation between temperature 12, 15, 19, 22, 25 and ice cream sales 30, 41, 55, 62, 70.",
         "SOLVED", "pearson_correlation", R"({"x":[12,15,19,22,25],"y":[30,41,55,62,70]})"},
        {"Calculate the sample covariance between temperature 12, 15, 19, 22, 25 and ice cream sales 30, 41, 55, 62, "
         "70.",
         "SOLVED", "covariance", R"({"x":[12,15,19,22,25],"y":[30,41,55,62,70]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// A correlation is the same whichever list comes first, so the written order
// serves even when a word of the story ("the first freezer") seems to point
// a list elsewhere. A regression line, which is not, stays in doubt.
TEST(Regression, CorrelationTakesListsInWrittenOrder) {
    const ReplyCase cases[] = {
        {"Hours of sunshine by week last summer: 40, 52, 35, 61, 48, 44. Ice creams sold from the first freezer in "
         "those weeks: 210, 260, 180, 300, 250, 230. What's the Spearman rank correlation between sunshine and sales?",
         "SOLVED", "spearman_correlation", R"({"x":[40,52,35,61,48,44],"y":[210,260,180,300,250,230]})"},
        {"Hours of sunshine by week last summer: 40, 52, 35, 61, 48, 44. Ice creams sold from the first freezer in "
         "those weeks: 210, 260, 180, 300, 250, 230. What's the Pearson correlation between sunshine and sales?",
         "SOLVED", "pearson_correlation", R"({"x":[40,52,35,61,48,44],"y":[210,260,180,300,250,230]})"},
        {"Hours of sunshine by week last summer: 40, 52, 35, 61, 48, 44. Ice creams sold from the first freezer in "
         "those weeks: 210, 260, 180, 300, 250, 230. Fit the least squares regression line.",
         "NEEDS_INPUT", "simple_linear_regression", nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Of a correlation between the asker's values and someone else's, the
// asker's are the first variable wherever they are written. Lists written by
// the asker alone, or by two other people, keep their written order.
TEST(Regression, TheAskersOwnListIsTheFirstVariable) {
    const ReplyCase cases[] = {
        {"My sister ranked six films 3, 1, 2, 6, 4, 5 and I ranked them 1, 2, 4, 3, 6, 5. What is Kendall's tau?",
         "SOLVED", "kendall_tau", R"({"x":[1,2,4,3,6,5],"y":[3,1,2,6,4,5]})"},
        {"Her marks for the essays: 12, 15, 9, 18, 14, 11, 16, 10. Mine: 13, 14, 10, 17, 15, 9, 18, 11. "
         "Spearman correlation between us?",
         "SOLVED", "spearman_correlation", R"({"x":[13,14,10,17,15,9,18,11],"y":[12,15,9,18,14,11,16,10]})"},
        {"I ranked six films 1, 2, 4, 3, 6, 5 and my sister ranked them 3, 1, 2, 6, 4, 5. What is Kendall's tau?",
         "SOLVED", "kendall_tau", R"({"x":[1,2,4,3,6,5],"y":[3,1,2,6,4,5]})"},
        {"The coach ranked six players 3, 1, 2, 6, 4, 5 and the captain ranked them 1, 2, 4, 3, 6, 5. Kendall's tau?",
         "SOLVED", "kendall_tau", R"({"x":[3,1,2,6,4,5],"y":[1,2,4,3,6,5]})"},
        {"I timed my laps: 61, 64, 59, 66, 62. I counted my strokes: 40, 43, 38, 45, 41. Pearson correlation?",
         "SOLVED", "pearson_correlation", R"({"x":[61,64,59,66,62],"y":[40,43,38,45,41]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// Lists named by one word with a letter or number each ("judge B", "judge
// A") are a correlation's variables in that order; named in order, by
// different words, or one by a letter and one by a number, they keep the
// written order.
TEST(Regression, LetteredListsTakeTheirLettersOrder) {
    const ReplyCase cases[] = {
        {"Panel B: 6, 2, 5, 1, 4, 3. Panel A: 5, 1, 6, 2, 3, 4. Spearman rank correlation between the panels?", "SOLVED",
         "spearman_correlation", R"({"x":[5,1,6,2,3,4],"y":[6,2,5,1,4,3]})"},
        {"Rater 2: 3.5, 4.0, 2.5, 5.0, 3.0. Rater 1: 3.0, 4.5, 2.0, 4.5, 3.5. Pearson correlation?", "SOLVED",
         "pearson_correlation", R"({"x":[3.0,4.5,2.0,4.5,3.5],"y":[3.5,4.0,2.5,5.0,3.0]})"},
        {"Panel A: 5, 1, 6, 2, 3, 4. Panel B: 6, 2, 5, 1, 4, 3. Spearman rank correlation between the panels?", "SOLVED",
         "spearman_correlation", R"({"x":[5,1,6,2,3,4],"y":[6,2,5,1,4,3]})"},
        {"Store B: 6, 2, 5, 1, 4, 3. Panel A: 5, 1, 6, 2, 3, 4. Spearman rank correlation?", "SOLVED",
         "spearman_correlation", R"({"x":[6,2,5,1,4,3],"y":[5,1,6,2,3,4]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "in order 1 to N" beside one list of N values is the other list of a rank
// correlation; ranks written out stay as written; "(1 = tidiest)" keys them.
TEST(Regression, RankOrderOneToN) {
    const ReplyCase cases[] = {
        {"Six wines, listed in the judges' order 1 to 6, sit at price positions 2, 1, 4, 3, 6, 5. Compute Kendall's "
         "tau between the two rankings.",
         "SOLVED", "kendall_tau", R"({"x":[1,2,3,4,5,6],"y":[2,1,4,3,6,5]})"},
        {"Eight bakers were ranked for tidiness (1 = tidiest). Their loaves per hour, in rank order 1 to 8, were 30, 28, "
         "27, 25, 26, 20, 22, 18. Calculate Spearman's rank correlation between rank and loaves.",
         "SOLVED", "spearman_correlation", R"({"x":[1,2,3,4,5,6,7,8],"y":[30,28,27,25,26,20,22,18]})"},
        {"Five runners were ranked for stamina (1 = strongest). Their best times in order were 31, 33, 32, 35, 36 "
         "minutes, with ranks 1, 2, 3, 4, 5. Calculate Spearman's rank correlation.",
         "SOLVED", "spearman_correlation", R"({"x":[31,33,32,35,36],"y":[1,2,3,4,5]})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "How much extra revenue does each extra 1k of ads bring?": a change asked
// for each unit more of one measure is the slope, and the number sizing the
// unit no point to predict at; a prediction asked at a value still is one.
TEST(Regression, AChangePerUnitIsNoPrediction) {
    expect_not_solved(
        "Compost (kg) 1, 2, 3, 4, 5, 6 and crop (t) 3.1, 3.6, 4.2, 4.5, 5.1, 5.4. How much extra crop does each "
        "extra 1 kg of compost bring?");
    const ReplyCase cases[] = {
        {"Flyers handed out (hundreds): 1, 3, 4, 6, 7, 9; visitors: 20, 31, 35, 44, 50, 58. Predict the visitors "
         "for 5 hundred flyers.",
         "SOLVED", "regression_prediction", R"({"x":[1,3,4,6,7,9],"y":[20,31,35,44,50,58],"x0":5})"},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

// "How many more for each extra unit" asks the slope of a relation; "how many
// more do I need" to reach a mark is a target, which no capability reads.
TEST(Regression, HowManyMoreForEachUnitAsksTheSlope) {
    const ReplyCase cases[] = {
        {"Hours of sunshine 4, 6, 7, 9, 10 and visitors 210, 260, 300, 340, 390. How many more visitors per extra "
         "hour of sun?",
         "SOLVED", "simple_linear_regression", R"({"x":[4,6,7,9,10],"y":[210,260,300,340,390]})"},
        {"Temperature in degrees: 18, 21, 24, 26, 29, 31. Ice creams sold: 120, 135, 160, 172, 190, 205. How many "
         "more ice creams do we sell for each extra degree?",
         "SOLVED", "simple_linear_regression", R"({"x":[18,21,24,26,29,31],"y":[120,135,160,172,190,205]})"},
        // Near misses: what is needed to reach a mark or a total.
        {"I scored 61, 70 and 66 on three tests. How many more marks do I need on the final test to average 70?",
         "OUT_OF_SCOPE", nullptr, nullptr},
        {"We have sold 40 tickets. How many more do we need to sell to fill the 120 seats, at 3 per table?",
         "OUT_OF_SCOPE", nullptr, nullptr},
    };
    for (const ReplyCase& c : cases) expect_reply(c.question, c.outcome, c.capability, c.inputs);
}

}  // namespace
}  // namespace qv::stats
