#pragma once

#include <QtGlobal>

#include <array>

struct Store;

// The samples of one contaminant in the order of its cells "C1" to "C6"; 0 marks a missing sample.
using Samples = std::array<double, 6>;

struct SeriesStatistics {
    int count = 0;    // samples used: the run before the first sample that is not positive
    double mg = 0.0;  // geometric mean
    double gsd = 0.0; // geometric standard deviation (1 for a single sample)
    double mmp = 0.0; // estimated mean concentration; 0 without samples
};

// The statistics of a series without storing them, so a caller can check every row before it stores any.
SeriesStatistics seriesStatistics(const Samples &samples);

// Computes the series' statistics, stores MG and GSD at (day, task, agent) when there is a sample, and
// returns the estimated mean concentration.
double CalculaMMP(Store &store, const Samples &samples, qint16 day, qint16 task, qint16 agent);

// Probability class, in per cent, that a short exposure exceeds a reference that is `ratio` times the
// geometric mean: 0, 0.001, 0.01, 0.1, 1, 5 or 50.
double ProbSuperacion(double ratio, double gsd);

// The geometric mean of three positive finite numbers, also where their product is beyond a double.
double geometricMean(double a, double b, double c);
