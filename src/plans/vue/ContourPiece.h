#pragma once

#include <QImage>
#include <QPolygonF>

// « Cliquer dans la pièce »: the outline of the closed room around a point of a rendered
// page. The light pixels reached from the point without crossing a line (flood fill) make
// the room; its outer contour, simplified to its corners, is the outline. Text and symbols
// inside the room are holes of the region and do not change its outline.
//
// `page` is the page rendered in any format, `point` in its pixels. The outline is in the
// same pixels; empty when the point lies on a line, or when the region reaches the edge of
// the page (the room is open: a door left without its leaf, a wall not drawn).
QPolygonF ContourPiece(const QImage &page, const QPointF &point);
