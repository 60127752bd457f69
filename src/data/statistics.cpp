#include "statistics.h"

#include "store.h"

#include <algorithm>
#include <cmath>

namespace {

struct SmallSampleFactor {
    double coefficient;
    double exponent;
};

// Indexed by the number of samples 3 to 6; fewer samples take no factor.
constexpr std::array<SmallSampleFactor, 4> kFactors{{
    {0.7969, 0.1964},
    {0.763, 0.228},
    {0.7593, 0.2393},
    {0.7477, 0.251},
}};

struct ProbabilityClass {
    double exponent;
    double coefficient;
    double percent;
};

// Normative constants, tried in this order.
constexpr std::array<ProbabilityClass, 5> kClasses{{
    {0.2357, 1.0026, 0.001},
    {0.2722, 0.994, 0.01},
    {0.3272, 0.9991, 0.1},
    {0.4342, 0.9986, 1},
    {0.6049, 1.002, 5},
}};

} // namespace

SeriesStatistics seriesStatistics(const Samples &samples)
{
    SeriesStatistics result;
    double sum = 0.0;
    int n = 0;
    // A negative sample has no logarithm: it ends the series as a 0 does.
    for (double x : samples) {
        if (!(x > 0.0))
            break;
        sum += std::log(x);
        ++n;
    }
    result.count = n;
    if (n == 0)
        return result;
    const double m = sum / n;
    double squares = 0.0;
    for (int i = 0; i < n; ++i) {
        const double d = std::fabs(m - std::log(samples[std::size_t(i)]));
        squares += d * d;
    }
    const double s = n > 1 ? std::pow(squares / (n - 1), 0.5) : 0.0;
    // e^(ln x) is not always x: a single sample is its own geometric mean.
    result.mg = n == 1 ? samples[0] : std::exp(m);
    result.gsd = std::exp(s);
    double factor = 1.0;
    if (n >= 3) {
        const SmallSampleFactor &f = kFactors[std::size_t(n - 3)];
        factor = f.coefficient * std::exp(f.exponent * result.gsd);
    }
    if (factor < 1.0)
        factor = 1.0;
    result.mmp = result.mg * factor;
    return result;
}

double CalculaMMP(Store &store, const Samples &samples, qint16 day, qint16 task, qint16 agent)
{
    const SeriesStatistics stats = seriesStatistics(samples);
    if (stats.count == 0)
        return 0.0;
    store.MediaGeometrica(day, task, agent) = stats.mg;
    store.DesviacionGeometrica(day, task, agent) = stats.gsd;
    return stats.mmp;
}

double ProbSuperacion(double ratio, double gsd)
{
    if (ratio <= 0.0)
        return 0.0;
    for (const ProbabilityClass &c : kClasses) {
        const double threshold = c.coefficient * std::pow(ratio, c.exponent);
        if (threshold > gsd)
            return c.percent;
    }
    return 50.0;
}

double geometricMean(double a, double b, double c)
{
    const double product = a * b * c;
    if (std::isnormal(product))
        return std::pow(product, 1.0 / 3.0);
    // The product left the range of a double although the mean lies within it: take the cube root of the
    // mantissas' product and a third of the exponents apart.
    int ea = 0;
    int eb = 0;
    int ec = 0;
    const double mantissas = std::frexp(a, &ea) * std::frexp(b, &eb) * std::frexp(c, &ec);
    const int exponent = ea + eb + ec;
    const int rest = ((exponent % 3) + 3) % 3;
    const double mean = std::ldexp(std::cbrt(std::ldexp(mantissas, rest)), (exponent - rest) / 3);
    // Rounding must not carry the mean past the largest of the three (and beyond a double).
    return std::clamp(mean, std::min({a, b, c}), std::max({a, b, c}));
}
