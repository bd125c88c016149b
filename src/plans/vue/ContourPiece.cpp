#include "ContourPiece.h"

#include <opencv2/imgproc.hpp>

#include <vector>

QPolygonF ContourPiece(const QImage &page, const QPointF &point)
{
    const QImage gris = page.convertToFormat(QImage::Format_Grayscale8);
    const cv::Point graine(int(point.x()), int(point.y()));
    if (gris.isNull() || !gris.rect().contains(graine.x, graine.y))
        return {};
    // cv::Mat over the picture's own pixels (no copy); the lines are what is not near white:
    // thin grey lines of a plan drawn smoothed must close a room as the black ones do.
    const cv::Mat source(gris.height(), gris.width(), CV_8UC1, const_cast<uchar *>(gris.constBits()),
                         size_t(gris.bytesPerLine()));
    cv::Mat libre;
    cv::threshold(source, libre, 200, 255, cv::THRESH_BINARY);
    if (libre.at<uchar>(graine) == 0)
        return {};
    // The fill marks the region in a mask one pixel wider on each side, as OpenCV asks.
    cv::Mat masque = cv::Mat::zeros(libre.rows + 2, libre.cols + 2, CV_8UC1);
    cv::Rect boite;
    cv::floodFill(libre, masque, graine, cv::Scalar(128), &boite, cv::Scalar(0), cv::Scalar(0),
                  4 | cv::FLOODFILL_MASK_ONLY | (255 << 8));
    if (boite.x <= 0 || boite.y <= 0 || boite.x + boite.width >= libre.cols || boite.y + boite.height >= libre.rows)
        return {};
    const cv::Mat region = masque(cv::Rect(1, 1, libre.cols, libre.rows));
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(region, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    if (contours.empty())
        return {};
    const auto plusGrand = std::max_element(contours.begin(), contours.end(), [](const auto &a, const auto &b) {
        return cv::contourArea(a) < cv::contourArea(b);
    });
    // Corners only: a wall drawn smoothed wavers by a pixel, not by more.
    std::vector<cv::Point> coins;
    cv::approxPolyDP(*plusGrand, coins, 2.0, true);
    if (coins.size() < 3)
        return {};
    // The contour runs through the centres of the region's border pixels: half a pixel
    // inside its edge. Each corner moves half a pixel outwards, away from the region's middle
    // along both axes, so that the area is the region's own.
    QPolygonF contour;
    const cv::Moments m = cv::moments(*plusGrand);
    const QPointF centre(m.m10 / qMax(1e-9, m.m00), m.m01 / qMax(1e-9, m.m00));
    for (const cv::Point &c : coins) {
        const double dx = c.x < centre.x() ? -0.5 : 0.5;
        const double dy = c.y < centre.y() ? -0.5 : 0.5;
        contour.append(QPointF(c.x + 0.5 + dx, c.y + 0.5 + dy));
    }
    return contour;
}
