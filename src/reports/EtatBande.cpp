#include "EtatBande.h"

#include <algorithm>
#include <numeric>

namespace {

// Templates place rows edge to edge with a little overlap; within this an object counts as below.
constexpr double Tolerance = 0.6;
constexpr double Epsilon = 1e-6;

bool seChevauchent(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() + Epsilon && b.left() < a.right() + Epsilon;
}

bool contient(const QRectF &cadre, const QRectF &r)
{
    return r.top() >= cadre.top() - Epsilon && r.bottom() <= cadre.bottom() + Epsilon
        && r.left() >= cadre.left() - Epsilon && r.right() <= cadre.right() + Epsilon;
}

double nouveauBas(const BoiteBande &b)
{
    return b.rect.bottom() + b.decalage + b.delta;
}

// The move of something whose top is at `haut` over [gauche, droite]: it follows the nearest row of
// objects above it (so it moves up when they fold away), and never overlaps any of them.
double decalageSous(const std::vector<BoiteBande> &boites, const std::vector<size_t> &faites, const QRectF &r)
{
    double basProche = -1e9;
    for (size_t j : faites)
        if (boites[j].rect.bottom() <= r.top() + Tolerance && seChevauchent(boites[j].rect, r))
            basProche = std::max(basProche, boites[j].rect.bottom());
    if (basProche < -1e8)
        return 0.0;
    double decalage = -1e9, plancher = -1e9;
    for (size_t j : faites) {
        const BoiteBande &a = boites[j];
        if (a.rect.bottom() > r.top() + Tolerance || !seChevauchent(a.rect, r))
            continue;
        if (a.rect.bottom() >= basProche - Tolerance)
            decalage = std::max(decalage, a.decalage + a.delta);
        plancher = std::max(plancher, nouveauBas(a) - std::max(r.top(), a.rect.bottom()));
    }
    return std::max(decalage, plancher);
}

} // namespace

double DisposerBande(std::vector<BoiteBande> &boites, double hauteurBande)
{
    // Upper objects first; a frame after what it holds.
    std::vector<size_t> ordre(boites.size());
    std::iota(ordre.begin(), ordre.end(), size_t(0));
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
        const QRectF &ra = boites[a].rect, &rb = boites[b].rect;
        if (std::abs(ra.bottom() - rb.bottom()) > Epsilon)
            return ra.bottom() < rb.bottom();
        return !boites[a].conteneur && boites[b].conteneur;
    });
    std::vector<size_t> faites;
    for (size_t i : ordre) {
        BoiteBande &b = boites[i];
        b.decalage = decalageSous(boites, faites, b.rect);
        if (b.conteneur) {
            double basInterieur = -1e9, nouveauBasInterieur = -1e9;
            for (size_t j : faites)
                if (contient(b.rect, boites[j].rect)) {
                    basInterieur = std::max(basInterieur, boites[j].rect.bottom());
                    nouveauBasInterieur = std::max(nouveauBasInterieur, nouveauBas(boites[j]));
                }
            if (basInterieur > -1e8)
                b.delta = (nouveauBasInterieur + (b.rect.bottom() - basInterieur)) - (b.rect.bottom() + b.decalage);
            b.delta = std::max(b.delta, -b.rect.height());
        }
        faites.push_back(i);
    }
    double hauteur = hauteurBande + decalageSous(boites, faites, QRectF(-1e6, hauteurBande, 2e6, 0.0));
    for (const BoiteBande &b : boites)
        hauteur = std::max(hauteur, nouveauBas(b));
    return std::max(hauteur, 0.0);
}
