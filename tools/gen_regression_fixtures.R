# Reference values for the regression, correlation, quality control,
# reliability and experimental design procedures, computed with R's own
# routines (lm, cor, cor.test, aov, pbinom, pweibull, survival::survfit,
# survival::survdiff, ...) and written as the JSON fixture of
# statistics/tests/procedures_regression/.
#
#   Rscript tools/gen_regression_fixtures.R > statistics/tests/procedures_regression/reference.json
#
# Each case names a capability, its inputs as a user would type them and the
# expected outputs. A number written with a decimal point or an exponent is a
# Float, one without is an exact Int; null is a non-finite value. The test
# compares Floats with a relative tolerance of `tol` (default 1e-11) plus an
# absolute 1e-13; R's QR least squares and its distribution functions agree
# with ours to a few units in the last place, not bit for bit.
suppressPackageStartupMessages(library(survival))

cases <- list()
add <- function(key, name, inputs, outputs, tol = NULL) {
  cases[[length(cases) + 1]] <<- list(key = key, name = name, inputs = inputs, outputs = outputs, tol = tol)
}

# ---- JSON writing ----
num_text <- function(v) {
  if (is.integer(v)) return(as.character(v))
  if (!is.finite(v)) return("null")
  s <- sprintf("%.17g", v)
  if (!grepl("[.eE]", s)) s <- paste0(s, ".0")
  s
}
value_json <- function(v) {
  if (is.list(v)) return(paste0("[", paste(vapply(v, value_json, ""), collapse = ", "), "]"))
  if (length(v) == 1 && is.null(attr(v, "vector"))) return(num_text(v))
  paste0("[", paste(vapply(seq_along(v), function(i) num_text(v[[i]]), ""), collapse = ", "), "]")
}
as_vector <- function(v) { attr(v, "vector") <- TRUE; v }
str_json <- function(s) paste0('"', gsub('"', '\\\\"', s), '"')
object_json <- function(l, fmt) {
  paste0("{", paste(vapply(names(l), function(k) paste0(str_json(k), ": ", fmt(l[[k]])), ""), collapse = ", "), "}")
}

# ---- Input texts as typed ----
vec <- function(x) paste(as.character(x), collapse = ", ")
mat <- function(m) paste0("[", paste(apply(m, 1, function(r) paste0("[", vec(r), "]")), collapse = ", "), "]")

# ---- Regression ----
slr <- function(name, x, y) {
  fit <- lm(y ~ x)
  s <- summary(fit)
  co <- s$coefficients
  add("simple_linear_regression", name, list(x = vec(x), y = vec(y)),
      list(slope = co[2, 1], intercept = co[1, 1], r = cor(x, y), r_squared = s$r.squared, p_value = co[2, 4],
           slope_se = co[2, 2], intercept_se = co[1, 2], residual_se = s$sigma))
}
slr("worked example", c(1, 2, 3, 4, 5), c(2.2, 4.1, 6.1, 7.9, 10.2))
slr("documented question", c(2, 3, 4, 5, 6), c(65, 70, 75, 82, 88))
slr("two equal x values", c(2, 2, 3, 4, 5), c(65, 70, 75, 82, 88))
slr("three pairs, one degree of freedom", c(1, 2, 4), c(3, 1, 8))
slr("falling line", c(0.5, 1.5, 2.5, 3.5, 4.5, 5.5), c(9.1, 7.7, 6.2, 4.1, 3.3, 1.2))
set.seed(8101)
x <- round(runif(40, 0, 100), 2); y <- round(3 - 0.4 * x + rnorm(40, 0, 5), 2)
slr("forty noisy pairs", x, y)

pred <- function(name, x, y, x0) {
  fit <- lm(y ~ x)
  add("regression_prediction", name, list(x = vec(x), y = vec(y), x0 = as.character(x0)),
      list(y_hat = unname(predict(fit, data.frame(x = x0))), slope = unname(coef(fit)[2]), intercept = unname(coef(fit)[1])))
}
pred("worked example", c(1, 2, 3, 4, 5), c(2.2, 4.1, 6.1, 7.9, 10.2), 3.5)
pred("documented question", c(2, 3, 4, 5, 6), c(65, 70, 75, 82, 88), 4.5)
pred("extrapolation", c(2, 3, 4, 5, 6), c(65, 70, 75, 82, 88), 40)

dw <- function(name, e) {
  add("durbin_watson", name, list(residuals = vec(e)), list(durbin_watson = sum(diff(e)^2) / sum(e^2)))
}
dw("worked example", c(0.5, -0.2, 0.3, -0.4, 0.1, 0.6, -0.5))
dw("documented question", c(1.2, 0.8, 0.5, -0.1, -0.6, -0.9))
dw("two residuals", c(0.3, -0.7))
# Squares of these underflow or overflow in R as well; the statistic is a
# ratio, so R computes it on the residuals divided by their largest magnitude.
dw_scaled <- function(name, e) {
  s <- e / max(abs(e))
  add("durbin_watson", name, list(residuals = vec(e)), list(durbin_watson = sum(diff(s)^2) / sum(s^2)))
}
dw_scaled("tiny residuals", c(3e-170, -1e-170, 2e-170, 4e-170))
dw_scaled("huge residuals", c(3e200, -1e200, 2e200, 4e200))
set.seed(8103)
dw("sixty residuals", round(rnorm(60), 3))

covc <- function(name, x, y) {
  n <- length(x)
  add("covariance", name, list(x = vec(x), y = vec(y)),
      list(sample_covariance = cov(x, y), population_covariance = cov(x, y) * (n - 1) / n))
}
covc("worked example", c(2, 4, 6, 8), c(1, 3, 2, 5))
covc("documented question", c(1.5, 2.5, 3.0), c(10, 12, 15))
covc("two pairs", c(1, 4), c(2, 7))

mlr <- function(name, X, y) {
  fit <- lm(y ~ X)
  s <- summary(fit)
  f <- s$fstatistic
  add("multiple_linear_regression", name, list(X = mat(X), y = vec(y)),
      list(coefficients = as_vector(unname(coef(fit))), r_squared = s$r.squared, adj_r_squared = s$adj.r.squared,
           f = unname(f[1]), f_p_value = unname(pf(f[1], f[2], f[3], lower.tail = FALSE)), residual_se = s$sigma))
}
mlr("worked example", rbind(c(1, 2), c(2, 1), c(3, 4), c(4, 3), c(5, 6), c(6, 5)), c(10, 12, 15, 19, 22, 25))
mlr("documented question", rbind(c(2, 50), c(3, 60), c(5, 55), c(7, 70), c(8, 65), c(9, 80), c(11, 75)),
    c(20, 25, 28, 35, 36, 42, 44))
mlr("one predictor, three rows", matrix(c(1, 2, 4), ncol = 1), c(3, 1, 8))
set.seed(8105)
X <- matrix(round(runif(75, -10, 10), 2), ncol = 3)
y <- round(1 + X %*% c(0.5, -2, 0.25) + rnorm(25), 2)[, 1]
mlr("three predictors, twenty-five rows", X, y)

# ---- Correlation ----
ctt <- function(name, r, n, alternative) {
  t <- r * sqrt((n - 2) / (1 - r^2))
  p <- switch(alternative,
              "two-sided" = 2 * pt(-abs(t), n - 2),
              "greater" = pt(t, n - 2, lower.tail = FALSE),
              "less" = pt(t, n - 2))
  inputs <- list(r = as.character(r), n = as.character(n))
  if (alternative != "default") inputs$alternative <- alternative
  add("correlation_t_test", name, inputs, list(t = t, df = as.integer(n - 2), p_value = p))
}
ctt_default <- function(name, r, n) {
  t <- r * sqrt((n - 2) / (1 - r^2))
  add("correlation_t_test", name, list(r = as.character(r), n = as.character(n)),
      list(t = t, df = as.integer(n - 2), p_value = 2 * pt(-abs(t), n - 2)))
}
ctt_default("worked example (default alternative)", 0.45, 30)
ctt("documented left-tailed question", -0.32, 50, "less")
ctt("greater with a negative r", -0.32, 50, "greater")
ctt("smallest n", 0.9, 3, "two-sided")
ctt("strong correlation, many pairs", 0.999, 1000, "two-sided")

fisher <- function(name, x, y, conf) {
  ct <- cor.test(x, y, conf.level = conf)
  add("correlation_confidence_interval", name, list(x = vec(x), y = vec(y), confidence = as.character(conf)),
      list(r = unname(ct$estimate), lower = ct$conf.int[1], upper = ct$conf.int[2]))
}
fisher("worked example", c(1, 2, 3, 4, 5, 6), c(2, 3, 5, 4, 6, 7), 0.95)
fisher("documented question", c(43, 21, 25, 42, 57, 59), c(99, 65, 79, 75, 87, 81), 0.9)
fisher("four pairs", c(1, 2, 3, 4), c(2, 1, 4, 3), 0.95)
fisher("negative correlation at 99%", c(3, 5, 6, 8, 9, 11, 13), c(27, 22, 21, 18, 14, 13, 10), 0.99)

pear <- function(name, x, y) {
  ct <- cor.test(x, y)
  add("pearson_correlation", name, list(x = vec(x), y = vec(y)),
      list(r = unname(ct$estimate), r_squared = unname(ct$estimate)^2, p_value = ct$p.value, n = length(x)))
}
pear("worked example", c(1, 2, 3, 4, 5), c(2, 4, 5, 4, 5))
pear("documented question", c(43, 21, 25, 42, 57, 59), c(99, 65, 79, 75, 87, 81))
pear("three pairs", c(1, 2, 3), c(1, 3, 2))
set.seed(8108)
x <- round(rnorm(40, 50, 10), 1); y <- round(0.3 * x + rnorm(40, 0, 4), 1)
pear("forty pairs", x, y)

spear <- function(name, x, y) {
  ct <- suppressWarnings(cor.test(x, y, method = "spearman", exact = FALSE))
  add("spearman_correlation", name, list(x = vec(x), y = vec(y)),
      list(rho = unname(ct$estimate), p_value = ct$p.value, n = length(x)), tol = 1e-10)
}
spear("worked example", c(10, 20, 30, 40, 50), c(12, 25, 22, 41, 48))
spear("documented question with ties", c(3, 1, 4, 1, 5, 9), c(2, 7, 1, 8, 2, 8))
spear("three pairs", c(1, 2, 3), c(2, 3, 1))
set.seed(8109)
spear("thirty pairs with ties", round(runif(30, 0, 10)), round(runif(30, 0, 10)))

kend <- function(name, x, y) {
  ct <- suppressWarnings(cor.test(x, y, method = "kendall", exact = FALSE, continuity = FALSE))
  n <- length(x); C <- 0L; D <- 0L
  for (i in 1:(n - 1)) for (j in (i + 1):n) {
    s <- (x[i] - x[j]) * (y[i] - y[j])
    if (s > 0) C <- C + 1L
    if (s < 0) D <- D + 1L
  }
  add("kendall_tau", name, list(x = vec(x), y = vec(y)),
      list(tau = unname(ct$estimate), p_value = ct$p.value, concordant = C, discordant = D))
}
kend("worked example", c(1, 2, 3, 4, 5, 6), c(2, 1, 4, 3, 6, 5))
kend("documented question with ties", c(12, 2, 1, 12, 2), c(1, 4, 7, 1, 0))
kend("equal counts", c(1, 2, 3, 4), c(1, 4, 3, 2))
set.seed(8110)
kend("thirty pairs with ties", round(runif(30, 0, 8)), round(runif(30, 0, 8)))

# ---- Quality control ----
A2 <- c(1.88, 1.023, 0.729, 0.577, 0.483, 0.419, 0.373, 0.337, 0.308)
D3 <- c(0, 0, 0, 0, 0, 0.076, 0.136, 0.184, 0.223)
D4 <- c(3.267, 2.574, 2.282, 2.114, 2.004, 1.924, 1.864, 1.816, 1.777)
A3 <- c(2.659, 1.954, 1.628, 1.427, 1.287, 1.182, 1.099, 1.032, 0.975)
B3 <- c(0, 0, 0, 0, 0.03, 0.118, 0.185, 0.239, 0.284)
B4 <- c(3.267, 2.568, 2.266, 2.089, 1.97, 1.882, 1.815, 1.761, 1.716)
xbar_s <- function(name, m) {
  n <- ncol(m); k <- n - 1
  cx <- mean(rowMeans(m)); sb <- mean(apply(m, 1, sd))
  add("xbar_s_chart", name, list(data = mat(m)),
      list(center_xbar = cx, mean_sd = sb, xbar_ucl = cx + A3[k] * sb, xbar_lcl = cx - A3[k] * sb,
           s_ucl = B4[k] * sb, s_lcl = B3[k] * sb, A3 = A3[k], B3 = B3[k], B4 = B4[k]))
}
xbar_r <- function(name, m) {
  n <- ncol(m); k <- n - 1
  cx <- mean(rowMeans(m)); rb <- mean(apply(m, 1, function(r) max(r) - min(r)))
  add("xbar_r_chart", name, list(data = mat(m)),
      list(center_xbar = cx, mean_range = rb, xbar_ucl = cx + A2[k] * rb, xbar_lcl = cx - A2[k] * rb,
           r_ucl = D4[k] * rb, r_lcl = D3[k] * rb, A2 = A2[k], D3 = D3[k], D4 = D4[k]))
}
worked <- rbind(c(10.2, 9.9, 10.1, 10.0), c(10.3, 10.1, 9.8, 10.2), c(9.9, 10.0, 10.1, 9.7))
small <- rbind(c(5, 6, 4), c(6, 7, 5), c(5, 5, 6), c(4, 6, 5))
set.seed(8111)
wide <- matrix(round(rnorm(60, 20, 0.5), 2), ncol = 10)
seven <- matrix(round(rnorm(35, 5, 0.2), 2), ncol = 7)
xbar_s("worked example", worked); xbar_s("documented question", small)
xbar_s("subgroups of ten", wide); xbar_s("subgroups of seven", seven)
xbar_r("worked example", worked); xbar_r("documented question", small)
xbar_r("subgroups of ten", wide); xbar_r("subgroups of seven", seven)
xbar_r("negative lower limit", rbind(c(0.1, 2.9), c(3.0, 0.2), c(0.5, 1.5)))

cch <- function(name, counts) {
  cb <- mean(counts)
  add("c_chart", name, list(counts = vec(counts)),
      list(center = cb, ucl = cb + 3 * sqrt(cb), lcl = max(0, cb - 3 * sqrt(cb))))
}
cch("worked example", c(3, 5, 2, 6, 4, 7, 3, 4))
cch("documented question", c(12, 9, 15, 11, 8, 10))
cch("single count", c(4))
cch("lower limit exactly zero", c(9, 9))
cch("positive lower limit", c(16, 16))
cch("fractional counts", c(2.5, 3.5))

cap <- function(name, mu, sigma, lsl, usl) {
  cpu <- (usl - mu) / (3 * sigma); cpl <- (mu - lsl) / (3 * sigma)
  ppm <- 1e6 * (pnorm((lsl - mu) / sigma) + pnorm((usl - mu) / sigma, lower.tail = FALSE))
  add("process_capability", name, list(mu = as.character(mu), sigma = as.character(sigma), lsl = as.character(lsl), usl = as.character(usl)),
      list(cp = (usl - lsl) / (6 * sigma), cpk = min(cpu, cpl), cpu = cpu, cpl = cpl, ppm_out = ppm))
}
cap("worked example", 10.2, 0.1, 9.8, 10.5)
cap("documented form", 50, 2, 44, 58)
cap("mean above the upper limit", 10.7, 0.1, 9.8, 10.5)
cap("far tails", 0, 1, -40, 40)

pch <- function(name, d, n) {
  pb <- sum(d) / (length(d) * n); s <- sqrt(pb * (1 - pb) / n)
  add("p_chart", name, list(defectives = vec(d), n = as.character(n)),
      list(center = pb, ucl = min(1, pb + 3 * s), lcl = max(0, pb - 3 * s), sigma = s))
}
pch("worked example", c(4, 6, 3, 5, 7, 2, 5), 100)
pch("documented form", c(2, 3, 1, 4, 2, 5), 50)
pch("both limits clamped", c(0, 1), 1)
pch("positive lower limit", c(40, 55, 48, 61, 52), 200)

imr <- function(name, x) {
  mr <- mean(abs(diff(x))); cx <- mean(x)
  add("individuals_moving_range_chart", name, list(x = vec(x)),
      list(center = cx, mean_moving_range = mr, x_ucl = cx + 2.66 * mr, x_lcl = cx - 2.66 * mr, mr_ucl = 3.267 * mr, mr_lcl = 0))
}
imr("worked example", c(10.2, 9.8, 10.5, 10.1, 9.7, 10.3, 10.0))
imr("documented form", c(52, 49, 55, 51, 48, 53, 50, 54))
imr("two measurements", c(0, 1))

# ---- Reliability and survival ----
wei <- function(name, beta, eta, t) {
  R <- pweibull(t, beta, eta, lower.tail = FALSE)
  # The hazard as density over survival where the survival is representable,
  # else from its closed form (both vanish together far beyond the scale).
  h <- if (t > 0 && R > 0) dweibull(t, beta, eta) / R else if (t > 0) (beta / eta) * (t / eta)^(beta - 1)
       else if (beta == 1) 1 / eta else if (beta > 1) 0 else Inf
  add("weibull_reliability", name, list(beta = as.character(beta), eta = as.character(eta), t = as.character(t)),
      list(reliability = R, unreliability = pweibull(t, beta, eta), hazard_rate = h, mttf = eta * gamma(1 + 1 / beta)))
}
wei("worked example", 2, 1000, 500)
wei("documented form", 1.5, 2000, 1200)
wei("exponential case", 1, 250, 100)
wei("falling hazard", 0.5, 100, 30)
wei("early time, tiny unreliability", 3, 1000, 0.01)
wei("far beyond the scale", 2, 10, 300)

expo <- function(name, t, rate = NULL, mtbf = NULL) {
  lambda <- if (is.null(rate)) 1 / mtbf else rate
  inputs <- list(t = as.character(t))
  if (!is.null(rate)) inputs$rate <- as.character(rate) else inputs$mtbf <- as.character(mtbf)
  add("exponential_reliability", name, inputs,
      list(reliability = pexp(t, lambda, lower.tail = FALSE), unreliability = pexp(t, lambda), mttf = 1 / lambda, failure_rate = lambda))
}
expo("worked example", 1000, rate = 0.0002)
expo("documented form with the MTBF", 800, mtbf = 5000)
expo("short mission", 0.5, rate = 1e-7)

ser <- function(name, r) add("series_system_reliability", name, list(r = vec(r)), list(reliability = prod(r)))
par <- function(name, r) add("parallel_system_reliability", name, list(r = vec(r)), list(reliability = 1 - prod(1 - r)))
ser("worked example", c(0.95, 0.9, 0.98)); ser("documented form", c(0.8, 0.85)); ser("one component", c(0.7))
par("worked example", c(0.95, 0.9, 0.98)); par("documented form", c(0.8, 0.85)); par("twenty components", rep(0.3, 20))
kn <- function(name, n, k, r) {
  add("k_out_of_n_reliability", name, list(n = as.character(n), k = as.character(k), r = as.character(r)),
      list(reliability = pbinom(k - 1, n, r, lower.tail = FALSE)))
}
kn("worked example", 3, 2, 0.9)
kn("documented form", 5, 3, 0.85)
kn("k equals n", 6, 6, 0.93)
kn("one of many", 40, 1, 0.05)
kn("largest term by term", 1000, 480, 0.5)
kn("large system", 5000, 2400, 0.5)
kn("large system, far tail", 20000, 19500, 0.99)

km <- function(name, times, events, t) {
  fit <- survfit(Surv(times, events) ~ 1)
  keep <- fit$n.event > 0
  et <- fit$time[keep]; curve <- fit$surv[keep]
  s <- if (any(et <= t)) curve[max(which(et <= t))] else 1
  add("kaplan_meier", name, list(times = vec(times), events = vec(events), t = as.character(t)),
      list(survival = s, event_times = as_vector(et), survival_curve = as_vector(curve)))
}
km("worked example", c(6, 6, 6, 7, 10, 13, 16, 22, 23), c(1, 1, 1, 0, 1, 1, 1, 1, 1), 12)
km("documented question", c(2, 3, 3, 5, 8, 9, 12), c(1, 0, 1, 1, 0, 1, 1), 6)
km("censoring tied with an event", c(5, 5), c(1, 0), 5)
km("report time at an event time", c(2, 4, 4, 7, 9), c(1, 1, 0, 1, 0), 4)
set.seed(8120)
tt <- round(rexp(40, 0.1)); ee <- rbinom(40, 1, 0.7)
km("forty subjects with ties", tt, ee, 8)

lr <- function(name, t1, e1, t2, e2) {
  d <- data.frame(time = c(t1, t2), status = c(e1, e2), group = rep(1:2, c(length(t1), length(t2))))
  sd <- survdiff(Surv(time, status) ~ group, data = d)
  add("log_rank_test", name, list(times1 = vec(t1), events1 = vec(e1), times2 = vec(t2), events2 = vec(e2)),
      list(chi_square = sd$chisq, p_value = pchisq(sd$chisq, 1, lower.tail = FALSE),
           observed_1 = as.numeric(sd$obs[1]), expected_1 = as.numeric(sd$exp[1])))
}
lr("worked example", c(6, 6, 6, 7, 10, 13, 16), c(1, 1, 1, 0, 1, 1, 1), c(1, 1, 2, 2, 3, 4, 4), c(1, 1, 1, 1, 1, 1, 1))
lr("documented question", c(5, 8, 12, 20), c(1, 1, 0, 1), c(3, 4, 9, 10), c(1, 1, 1, 0))
set.seed(8121)
lr("thirty against twenty-five with ties", round(rexp(30, 0.1)), rbinom(30, 1, 0.8), round(rexp(25, 0.2)), rbinom(25, 1, 0.8))

# ---- Experimental design ----
rcbd <- function(name, m) {
  b <- nrow(m); tr <- ncol(m)
  d <- data.frame(y = as.vector(m), block = factor(rep(1:b, tr)), treat = factor(rep(1:tr, each = b)))
  a <- summary(aov(y ~ treat + block, data = d))[[1]]
  add("randomized_block_anova", name, list(data = mat(m)),
      list(f_treatment = a[1, 4], p_treatment = a[1, 5], f_block = a[2, 4], p_block = a[2, 5],
           ss_treatment = a[1, 2], ss_block = a[2, 2], ss_error = a[3, 2],
           df_treatment = as.integer(a[1, 1]), df_block = as.integer(a[2, 1]), df_error = as.integer(a[3, 1])))
}
rcbd("worked example", rbind(c(12, 14, 15), c(10, 13, 13), c(11, 15, 16), c(9, 12, 14)))
rcbd("documented question", rbind(c(5.1, 5.6, 6.0, 5.8), c(4.8, 5.2, 5.9, 5.5), c(5.4, 5.9, 6.3, 6.1)))
rcbd("two by two", rbind(c(1, 2), c(3, 5)))

fact <- function(key, name, y, k) {
  signs <- sapply(0:(k - 1), function(j) ifelse(bitwAnd(0:(2^k - 1), 2^j) > 0, 1, -1))
  colnames(signs) <- LETTERS[1:k]
  d <- data.frame(signs, y = y)
  form <- as.formula(paste("y ~", paste(LETTERS[1:k], collapse = "*")))
  co <- coef(lm(form, data = d))
  names(co) <- gsub(":", "", names(co))
  effects <- list(grand_mean = mean(y))
  labels <- if (k == 2) c("A", "B", "AB") else c("A", "B", "C", "AB", "AC", "BC", "ABC")
  for (l in labels) effects[[l]] <- 2 * unname(co[l])
  add(key, name, list(y = vec(y)), effects)
}
fact("factorial_2x2_effects", "worked example", c(28, 36, 18, 31), 2)
fact("factorial_2x2_effects", "documented question", c(20, 30, 25, 45), 2)
fact("factorial_2x2x2_effects", "worked example", c(22, 32, 35, 55, 44, 40, 60, 39), 3)
fact("factorial_2x2x2_effects", "documented question", c(550, 669, 604, 650, 633, 642, 601, 635), 3)
fact("factorial_2x2x2_effects", "decimal responses", c(1.25, 2.5, 0.75, 3.125, 2.0, 1.5, 4.25, 0.5), 3)

cron <- function(name, m) {
  k <- ncol(m)
  add("cronbach_alpha", name, list(data = mat(m)),
      list(alpha = k / (k - 1) * (1 - sum(apply(m, 2, var)) / var(rowSums(m))), items = k, respondents = nrow(m)))
}
cron("worked example", rbind(c(4, 5, 4), c(3, 3, 4), c(5, 5, 5), c(2, 3, 2), c(4, 4, 3)))
cron("documented question", rbind(c(1, 2, 2, 1), c(3, 3, 4, 3), c(4, 5, 4, 5), c(2, 2, 3, 2)))
cron("two identical items", rbind(c(1, 1), c(2, 2), c(4, 4)))
cron("negative alpha", rbind(c(1, 5), c(5, 2), c(2, 4), c(4, 1)))

# ---- Output ----
cat('{"about": "generated by tools/gen_regression_fixtures.R with ', R.version.string, '",\n "cases": [\n', sep = "")
texts <- vapply(cases, function(c) {
  s <- paste0('  {"key": ', str_json(c$key), ', "name": ', str_json(c$name),
              ', "inputs": ', object_json(c$inputs, str_json), ', "outputs": ', object_json(c$outputs, value_json))
  if (!is.null(c$tol)) s <- paste0(s, ', "tol": ', num_text(c$tol))
  paste0(s, "}")
}, "")
cat(paste(texts, collapse = ",\n"), "\n ]}\n", sep = "")
